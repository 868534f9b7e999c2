<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Введите метку</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> ч</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> мин</translation>
    </message>
    <message>
        <source> second</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Изменить метку</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Введите имя</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Energy L</source>
        <translation>Энергия Л</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Энергия П</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Форм-фактор Л</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Форм-фактор П</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Стресс</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Доминирование энергии слева</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Доминирование энергии справа</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Устойчивость</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Энергетический резерв</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Баланс симпатика/парасимпатика</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Число органов в дисбалансе слева</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Число органов в дисбалансе справа</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Пониженный</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Повышенный</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Повышенный</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Очень высокий</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Чрезмерный</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Очень низкий</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Пониженный</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Пониженный</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Нормальный</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Пониженный</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Повышенный</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Высокий</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Показывать отладочную информацию</translation>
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
        <translation>Начало</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Подробности энергетической проекции</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Средняя интенсивность свечения</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Наведите указатель на изображение энергетической проекции, чтобы выбрать орган или систему.</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1, цветное изображение</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1, чёрно-белое изображение</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>Проекция слева</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Проекция спереди</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Проекция справа</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Сбалансированный вид</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>До — %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>После — %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Наведите указатель на чакру, чтобы увидеть её описание</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Сохранить энергетическое поле</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(энергетическое поле)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(чакры)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Сравнить поля</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Все системы</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Физический цикл</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Эмоциональный цикл</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Интеллектуальный цикл</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмы</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Показать с</translation>
    </message>
    <message>
        <source>to</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Редактор сценариев</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Исходный текст</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Введите параметр для поиска…</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Выполнить все</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Экспортировать изображения пальцев</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Документ изменён.
Сохранить изменения?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Открыть сценарий</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Сценарии (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Сохранить сценарий</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>Сценарий остановлен: он выполнялся дольше %1 с.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Необработанное исключение в строке %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Результаты для %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Выберите папку для сохранения изображений</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>Не удалось записать изображения:
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[пропущен %n абзац вывода]</numerusform>
            <numerusform>[пропущено %n абзаца вывода]</numerusform>
            <numerusform>[пропущено %n абзацев вывода]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>Не удалось запустить исполнитель сценариев: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>Неперехваченное исключение: %1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>Сценарий остановлен.</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>Сценарий завершён: ему потребовалось больше %1 МиБ памяти, которые может занимать исполнитель сценариев (параметр «calcscript/memoryLimit»).</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>Сбой исполнителя сценариев: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>%n окно изображения не открыто: за один запуск открывается не более %1.</numerusform>
            <numerusform>%n окна изображений не открыты: за один запуск открывается не более %1.</numerusform>
            <numerusform>%n окон изображений не открыто: за один запуск открывается не более %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>Исполнитель сценариев завершился вместе со сценарием: сохранённое предыдущими запусками утрачено.</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Калибровка не удалась. Проверьте подключение калибровочного кабеля и повторите попытку. Если проблема сохраняется, обратитесь к местному представителю.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Не удаётся откалибровать прибор.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Ошибка расчёта данных. Повторите попытку.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Неверное положение титанового цилиндра.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>Прибор не подключён</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Размеры эллипса</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Радиус внутреннего круга</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Нормированная площадь</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Средняя интенсивность свечения</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Внутренний шум</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Внутренний шум, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Длина внутреннего контура</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Радиус внутреннего контура</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Длина внешнего контура</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Радиус внешнего контура</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Коэффициент энтропии</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Коэффициент формы</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Максимальная интенсивность</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Минимальная интенсивность:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Средняя интенсивность:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Пиковая интенсивность:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Положение гистограммы</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Интенсивность:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Число пикселей:</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Радиус области анализа</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Параметры спектра</translation>
    </message>
    <message>
        <source>Capture settings</source>
        <translation>Настройки съёмки</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Положение эллипса</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Показать секторы</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Сбросить положение эллипса</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Показать контуры</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Получить изображение</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Параметры прибора</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Записать видео</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>Нет карточек, соответствующих «%1».</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>Нет карточек с выбранными метками.</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Список карточек</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Добавить карточку</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Фильтр по метке</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Вставить измерение</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Введите текст для поиска…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Удалить пользователя &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Заключение</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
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
        <translation>Номер чакры</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Название чакры</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Название центра</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Проекция на физический уровень</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Стихия</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Управляемое чувство</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Психологические аспекты</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Физические аспекты</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Функциональные проявления</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Эффект от работы с чакрой</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Альтернативный цвет</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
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
        <translation>Центр нервной системы 1</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Окончание позвоночника между анусом и половыми органами, область промежности</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>жизненная сила, мощь, выносливость</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>энергия Земли</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>обоняние</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>инстинкт выживания, чувство безопасности, заземлённость, терпение, доверие к жизни</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>позвоночник, кости, ноги и стопы, толстый кишечник, прямая кишка, почки</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>снабжает организм жизненной энергией, поддерживает выносливость, иммунитет, прочность костей и выведение шлаков</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>укрепляет чувство стабильности и безопасности, повышает физическую выносливость и помогает сохранять спокойствие под давлением</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>надпочечники, почки, прямая кишка, толстый кишечник, позвоночник, нижние конечности и весь скелет</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>страх, неуверенность, нехватка энергии, ощущение оторванности от корней</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>жадность, упрямство, привязанность к материальному</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Свадхистхана</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Центр нервной системы 2</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>на 4–6 см ниже пупка, на уровне лобковой кости</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>привлекательность, материальное творчество</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Вода</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>энергия жизни</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>вкус</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>эмоции, чувственность, творчество, радость жизни, способность принимать перемены и удовольствие</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>репродуктивные органы, мочевой пузырь, почки, лимфа</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>регулирует жидкости организма, репродуктивную функцию и сексуальную энергию</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>открывает доступ к эмоциям и творческим импульсам, повышает привлекательность и помогает наслаждаться жизнью без чувства вины</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>репродуктивная система, мочевой пузырь, почки, лимфатическая система, баланс жидкостей организма</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>эмоциональная холодность, чувство вины, утрата желания</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>эмоциональная зависимость, беспокойство, излишество в удовольствиях</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Манипура</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Центр нервной системы 3</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>на 5–7 см выше пупка, солнечное сплетение</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>воля, настойчивость, сила, решимость</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>нравственность</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>зрение</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>сила воли, самооценка, личная сила, целеустремлённость, самодисциплина, ответственность</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>желудок, печень, желчный пузырь, поджелудочная железа, селезёнка, тонкий кишечник</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>управляет пищеварением и обменом веществ, распределяет энергию по организму и поддерживает постоянную температуру тела</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>развивает уверенность и решительность, помогает ставить цели и достигать их, говорить «нет», когда это нужно, и действовать, а не ждать; также поддерживает пищеварение, стабильный вес и внутреннюю силу, позволяющую человеку держать свой курс под давлением других</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>желудок, печень, желчный пузырь, поджелудочная железа, селезёнка, тонкий кишечник, весь пищеварительный тракт</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>низкая самооценка, нерешительность, зависимость от мнения окружающих</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>потребность контролировать, гнев, перфекционизм, переутомление</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Анахата</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Центр нервной системы 4</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>центр грудной клетки</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>любовь, доброта, сострадание, гармония</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Воздух</translation>
    </message>
    <message>
        <source>love</source>
        <translation>любовь</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>органы осязания</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>любовь, сострадание, прощение, принятие себя и других, эмоциональное равновесие</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>сердце, лёгкие, вилочковая железа, система кровообращения, грудь, руки и кисти, верхняя часть спины, плечи</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>управляет сердцем и кровообращением, дыханием и иммунной защитой и связывает нижние и верхние чакры, чтобы они работали в равновесии</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>открывает сердце другим людям, помогает простить старые обиды и принять себя таким, какой ты есть; отношения становятся теплее и искреннее, одиночество и ревность теряют власть, и человек чувствует себя частью окружающего мира; на физическом уровне облегчает дыхание, успокаивает сердечный ритм и поддерживает иммунитет и кровообращение</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>одиночество, страх быть раненым, неспособность принимать любовь</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>ревность, собственническая любовь, самопожертвование ради других</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Вишудха</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Центр нервной системы 5</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>голубой</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>основание шеи, вилочковая железа</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>творчество, гармония, самообладание, самореализация</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Эфир</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>творчество</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>слух</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>самовыражение, общение, правдивость, творческая речь, умение слушать</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>горло, щитовидная железа, голосовые связки, шея, рот, уши</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>управляет речью и слухом, щитовидной железой и скоростью обмена веществ, верхними дыхательными путями и способностью выражать мысли и чувства</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>освобождает голос, помогает спокойно говорить свою правду и быть услышанным и понятым другими</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>щитовидная и паращитовидные железы, горло, гортань, шея, уши, верхние дыхательные пути</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>застенчивость, трудности в речи, страх осуждения</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>болтливость, высокомерие, неумение слушать других</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Аджна</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Центр нервной системы 6</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>центр мозга, эпифиз</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>мудрость, воля</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Свет</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>разум, интуиция</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>интуиция</translation>
    </message>
    <message>
        <source>intuition, imagination, insight, clarity of thought, memory, concentration and wisdom</source>
        <translation>интуиция, воображение, прозрение, ясность мышления, память, концентрация и мудрость</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>мозг, глаза, гипофиз и шишковидная железа, нервная система</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>управляет мышлением, памятью и концентрацией, зрением и гормональной регуляцией через гипофиз; позволяет человеку видеть связи между событиями, предвидеть их ход и вовремя принимать решения</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>обостряет внимание и память, развивает интуицию и воображение и помогает видеть ситуацию целиком; мысли становятся яснее, сон глубже, а решения принимаются с меньшими сомнениями</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>мозг, глаза, нос, гипофиз и шишковидная железа, гормональная система и центральная регуляция сна и бодрствования</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>спутанность мыслей, плохая память, недостаток воображения</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>жизнь в фантазиях, головные боли, чрезмерные размышления</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Сахасрара</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Центр нервной системы 7</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>макушка, темя</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>космическое восприятие, сверхсознание, единство</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>воля, сознание, творчество</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>коллективный разум</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>духовность, чувство единства, высшее сознание, внутренний покой, смысл жизни</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>кора головного мозга, центральная нервная система, шишковидная железа, кожа</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>связывает человека с целым, даёт ощущение смысла и цели, регулирует ритмы организма через шишковидную железу и координирует работу всех остальных центров и нервной системы</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>приносит внутренний покой и ощущение причастности к чему-то большему; человек находит смысл в том, что делает, тревоги отступают, а энергия всех остальных чакр собирается и направляется на рост и созидание</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>кора головного мозга, центральная и периферическая нервная система, шишковидная железа, кожа, суточные ритмы сна и активности и координация организма в целом</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>апатия, утрата смысла, изоляция</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>оторванность от повседневной жизни, духовная гордыня</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>Центры вегетативной нервной системы</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Управляемые органы и системы:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Психологические аспекты:</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>Психосоматический подход</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>Программа Lumivex показывает энергию организма в виде семи центров, расположенных вдоль позвоночника, — чакр аюрведической медицины. Секторы чакр отличаются от секторов пальцев, используемых для органов и систем: каждая чакра объединяет секторы нескольких пальцев, которые относит к ней аюрведическая традиция.</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>Размер центра показывает энергию его секторов. Баланс центра — это разница между левой и правой рукой: центр, смещённый в одну сторону, получает больше энергии от этой руки.</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>Коридоры вокруг оси показывают, насколько центр отклоняется от нормы: в сером или зелёном коридоре отклонение нормальное, в жёлтом — среднее, в красном — высокое.</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>Отклонение в левую сторону рисунка указывает на интроверсию — обращение энергии центра внутрь; отклонение в правую сторону указывает на экстраверсию — её выражение вовне. Обе крайности описаны ниже для каждой чакры.</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>Чакра %1 (%2)</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>Крайняя интроверсия:</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>Крайняя экстраверсия:</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>Ошибка: не удаётся запустить изменение высоты тона.</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>Ошибка: нет доступа к входному потоку для чтения</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>Входной файл использует неподдерживаемую кодировку.</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>Ошибка: звуковой фрагмент длиннее четырёх минут.</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>Ошибка: файл «%1» не содержит звука.</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>Ошибка: нет доступа к выходному потоку файла.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>Ошибка: не удаётся открыть файл «%1» для записи.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>Ошибка: не удаётся открыть файл «%1» для чтения.</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>Ошибка при записи WAV-файла.</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
Поддерживаются только WAV-файлы с 8 или 16 битами на отсчёт. Невозможно открыть WAV-файл с %1 битами на отсчёт. </translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>Входной файл повреждён или не является WAV-файлом</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>Ошибка: WavInFile::read(char*, int) работает только с 8-битными отсчётами.</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>Ошибка: WavOutFile::write(const char*, int) принимает только 8-битные отсчёты.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Асимметрия</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Средняя энергия</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Сведения о нервном центре</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Сведения о чакре</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Направленность на других</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Социальная жизнь</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Экстраверт</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Дом</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Направленность на себя</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Внутренние эмоции</translation>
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
        <translation>Динамика чакр</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Асимметрия чакры %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Сравнение трёх последовательных измерений даёт дополнительную информацию с анализом психоэмоционального состояния.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Убрать из сравнения?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Создано (длительность)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Very low</source>
        <translation>Очень низкий</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Очень высокий</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Диаграммы</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облако</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Нейродинамические характеристики</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Эннеаграмма</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Диаграмма энергии</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Диаграмма площади</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Пальцы</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Кривые</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Нейродинамика</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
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
        <translation>Цветной вид</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервные центры</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Энергия слева</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Энергия спереди</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Энергия справа</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Выравнивание чакр</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Выравнивание нервных центров</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Сравнение %1 — графики</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Сравнение %1 — диаграммы</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Сравнение %1 — облако</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Сравнение %1 — статистика</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Сравнение %1</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Сравнить энергетическое поле</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Сравнить диаграмму</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Баланс %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Сравнить поля</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Сравнить параметры</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Загрузка… (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Изображение целиком</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>палец</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Энергетический резерв</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Больше не показывать это сообщение</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить в PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Не удаётся открыть файл: %1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>Файл не содержит измерения.</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>Файл не содержит сведений об измерении.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>Не удалось прочитать %n изображение из файла:</numerusform>
            <numerusform>Не удалось прочитать %n изображения из файла:</numerusform>
            <numerusform>Не удалось прочитать %n изображений из файла:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>и ещё %n.</numerusform>
            <numerusform>и ещё %n.</numerusform>
            <numerusform>и ещё %n.</numerusform>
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
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Эннеаграмма</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Отклонение энергии</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Позвонки</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <source>#%1 %2</source>
        <translation>№ %1 %2</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Инь-Ян</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Инь</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>Ян</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органы и системы</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Орган</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Палец</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Пальцы и секторы</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Сектор</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>Размер файла — %1 байт; файлы больше %2 байт не открываются (data/maxFileSize).</translation>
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
        <translation>Фильтр по дате</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Device config</source>
        <translation>Настройка прибора</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Изолиния</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Проверка качества</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Нефильтрованное изображение</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Показать контуры</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Показать центр изображения</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Центр изображения (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Размеры эллипса</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Радиус внутреннего круга</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Нормированная площадь</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Средняя интенсивность свечения</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Длина внутреннего контура</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Радиус внутреннего контура</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Длина внешнего контура</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Радиус внешнего контура</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Коэффициент энтропии</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Коэффициент формы</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия верхнего сектора, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия нижнего сектора, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия левого сектора, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия правого сектора, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Разница верх/низ, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Разница лево/право, %</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Параметры спектра</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Максимальная интенсивность</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Минимальная интенсивность:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Средняя интенсивность:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Пиковая интенсивность:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Положение гистограммы</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Интенсивность:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Число пикселей:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Показать фильтрованный спектр</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Внутренний эллипс</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Энергетический баланс</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Контроль заряда</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Подключение… Подождите.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Сведения о приборе</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Фильтр шума</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Измерить</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Получить изображение</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Прочитать параметры</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Серия снимков</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Число снимков</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Параметры прибора</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Прибор не подключён</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Выполняется…</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Нет изображения</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Извлеките металлическую цилиндрическую вставку, проветрите область вокруг стеклянного электрода и установите вставку обратно.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Следующий цикл начнётся через %n секунду</numerusform>
            <numerusform>Следующий цикл начнётся через %n секунды</numerusform>
            <numerusform>Следующий цикл начнётся через %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Пройдено</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Неверный внутренний радиус: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Неверный энергетический баланс между верхней и нижней частями изображения %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Неверный энергетический баланс между левой и правой частями изображения %1% (%2/%3)</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Установлено новое значение: %1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Параметры отсутствуют</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Проверка качества пройдена.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Остановите проверку качества.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Сведения о приборе</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Загрузка сведений о приборе…</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Ошибка загрузки данных</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Дата ввода в эксплуатацию</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Дата последней съёмки</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Дата последней калибровки</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Всего измерений</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Всего снимков</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Применить изменения</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Предустановки</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Сбросить к значениям по умолчанию</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Пользовательские</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Введите название</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Предустановка с таким названием уже существует.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Удалить предустановку?</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Правый глаз</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Правое ухо, нос, верхнечелюстная пазуха</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Челюсть, зубы справа</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Щитовидная железа, горло, гортань, трахея</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Челюсть, зубы слева</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Левое ухо, нос, верхнечелюстная пазуха</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Левый глаз</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Церебральная зона (кора)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Позвоночник — шейный отдел</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Позвоночник — грудной отдел</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Позвоночник — поясничный отдел</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Крестец, простата</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Крестец</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Копчик, зона малого таза, простата</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Копчик, зона малого таза</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Слепая кишка</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Аппендикс</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Восходящая ободочная кишка</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Поперечная ободочная кишка</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Грудная зона, дыхательная система</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Иммунная система</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Желчный пузырь</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Печень</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Правая почка</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Сердечно-сосудистая система</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Церебральная зона (сосуды)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Гипофиз</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Щитовидная железа</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Поджелудочная железа</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Надпочечник</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Мочеполовая система</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Селезёнка</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Нервная система</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Гипоталамус</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Эпифиз</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Двенадцатиперстная кишка</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Подвздошная кишка</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Дыхательная система</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Молочные железы, дыхательная система</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Сердце</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Коронарные сосуды</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Нисходящая ободочная кишка</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Сигмовидная кишка</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Прямая кишка, простата</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Прямая кишка</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Левая почка</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Брюшная зона</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Левая часть сердца</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Тощая кишка</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Правая часть сердца</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Изображение целиком</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Показывать подписи</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Показывать заголовок</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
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
        <translation>Название</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Связана со стихиями</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Управляет</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Связана со следующими органами</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Признаки дисбаланса могут включать</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Для равновесия аюрведа рекомендует</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Отклонение энергии</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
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
        <translation>воздух и эфир (пространство)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>движение, включая дыхание, кровообращение и нервные импульсы</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>толстый кишечник, мозг, бёдра, кости, почки, мочевой пузырь, поджелудочная железа</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>тревожность, сухость кожи, запоры, беспокойный сон</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>тёплая, влажная и «заземляющая» пища, регулярный распорядок дня, масляный массаж и достаточный отдых</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Питта</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>огонь и вода</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>пищеварение, обмен веществ и выработка энергии</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>тонкий кишечник, печень, селезёнка, желчный пузырь, почки, сердце, поджелудочная железа</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>раздражительность, воспаления, изжога, перегрев</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>охлаждающая пища, например сладкие фрукты и листовая зелень, умеренность в работе, время на природе и спокойные упражнения</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Капха</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>земля и вода</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>структура и смазка в организме</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>желудок, лёгкие, перикард, тройной обогреватель, мочевой пузырь, поджелудочная железа</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>вялость, набор веса, застойные явления, привязанность, медленное пищеварение</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>лёгкая, тёплая и острая пища, регулярные интенсивные упражнения, разнообразие и ранний подъём</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>Аюрведа выделяет три основные энергии — доши, которые управляют физиологическими и психологическими функциями организма: Вату, Питту и Капху. У каждого человека есть уникальное, заданное при рождении сочетание дош, которое аюрведа называет конституцией, или пракрити. Оно определяет телосложение, обмен веществ и темперамент. Образ жизни, питание, время года, возраст и стресс выводят доши из этого естественного равновесия, и аюрведа считает такой дисбаланс корнем большинства проблем со здоровьем. Значения ниже показывают, насколько каждая доша отклоняется от уравновешенного состояния.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Отклонение энергии</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Сведения о доше</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>Не удалось сохранить загруженный файл на этом компьютере.</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>Загрузка этого измерения прервалась. Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Редактирование документа</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Вставить изображение</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Печать документа</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>Нет папки для записи документа.</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>Редактирование изображения</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Цвет заливки</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>Редактировать изображение пальца</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Размер кисти</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Изменить эллипс</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Сбросить эллипс</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Редактирование офлайн-измерения</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Very low</source>
        <translation>Очень низкий</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Нормальный</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Очень высокий</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Орган</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>J</source>
        <translation>Дж</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>энергия</translation>
    </message>
    <message>
        <source>left</source>
        <translation>слева</translation>
    </message>
    <message>
        <source>right</source>
        <translation>справа</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS слева</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS справа</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Диаграмма энергии</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Recommendations</source>
        <translation>Рекомендации</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Энергетический резерв</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Нормальный</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Уровень энергии: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Органы</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Меридианы</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Позвонки</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Prepared by the Lumivex wellness team&lt;/i&gt;</source>
        <translation>Выводы и рекомендации по образу жизни&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Подготовлено командой специалистов Lumivex по здоровому образу жизни&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Следующие сферы вашей жизни требуют коррекции:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Ваш образ жизни идеален! Как вам это удалось? Поделитесь своими секретами с другими.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Ваш образ жизни почти идеален. Мы впечатлены!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Ваш образ жизни нормальный, но есть что улучшить. Вы можете ещё лучше.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Ваш образ жизни типичный, но вы можете лучше!</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Стресс</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as short or broken sleep, irregular meals, too little movement and lasting strain. Small, steady changes usually bring it back.</source>
        <translation>Низкая энергия часто связана с образом жизни: коротким или прерывистым сном, нерегулярным питанием, недостатком движения и длительным напряжением. Небольшие постоянные изменения обычно её восстанавливают.</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>Сделайте приоритетом качественный сон: семь–девять часов в одно и то же время.</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>Поддерживайте водный баланс, выпивая достаточно воды в течение дня.</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>Питайтесь сбалансированно, отдавая предпочтение необработанным продуктам, овощам, фруктам и белку.</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>Регулярно двигайтесь — хотя бы короткая ежедневная прогулка.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>Снимайте стресс с помощью техник расслабления, например медленного дыхания или медитации.</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>Пользуйтесь прибором Tunari каждый вечер перед сном.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Избегайте тяжёлой пищи и добавленного сахара, которые вызывают упадок сил.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Пейте 1–2 литра воды в день.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Прерывайте долгое сидение движением или растяжкой.</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>Низкая энергия и высокий стресс часто усиливают друг друга: напряжение нарушает сон и восстановление, а усталость делает любую нагрузку тяжелее.</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>Наиболее правильный подход — сначала восстановить отдых, а затем постепенно снижать нагрузку:</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Сделайте сон первой целью восстановления</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Вставайте в одно и то же время, в том числе по выходным.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>Создайте тихую, тёмную и прохладную спальню и не держите в ней экранов.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Избегайте поздней тяжёлой еды, алкоголя и кофеина перед сном.</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>Если есть громкий храп, остановки дыхания или сон не приносит отдыха, обратитесь к врачу.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Используйте мягкую, дозированную активность</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>Начните с посильного движения, например десяти минут ходьбы, и понемногу добавляйте каждую неделю.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>Избегайте схемы &amp;laquo;рывок и спад&amp;raquo;, когда в хорошие дни делается слишком много, а потом наступает упадок сил.</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>Регулярная активность поддерживает сон, настроение, концентрацию и устойчивость к стрессу.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Наладьте питание и питьевой режим</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>Ешьте регулярно: белок, овощи или фрукты и цельнозерновые продукты.</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>Не пытайтесь постоянно преодолевать усталость кофеином или сладкой пищей.</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>Обеспечьте достаточное потребление жидкости в течение дня.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Снижайте саму стрессовую нагрузку, а не только реакцию на стресс</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>Определите два-три главных источника стресса и выберите по одному практическому шагу для каждого.</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>Ежедневно выполняйте короткие упражнения для снижения возбуждения, например медленное дыхание или спокойную прогулку.</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>Если тревога, подавленное настроение, раздражительность или плохая концентрация длятся неделями, поговорите со специалистом.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Начните записывать свою ежедневную активность</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>Отмечайте время и качество сна, питание, активность, источники стресса и уровень энергии, чтобы увидеть закономерности.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Проконсультируйтесь со специалистом</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Срочно обратитесь за помощью</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>Срочно обратитесь за медицинской помощью, если усталость сопровождается болью в груди, одышкой, обмороком, внезапной слабостью или мыслями о причинении себе вреда.</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>Практичная первая цель — не сразу достичь пика энергии, а сделать дни более стабильными и предсказуемыми.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Вы в оптимальной зоне. Продолжайте в том же духе.</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>Повышенный стресс следует воспринимать как значимый сигнал здоровья: он ещё не вреден, но говорит о том, что нагрузка больше, чем восстановление.</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Первоочередные меры</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>Дышите медленно 3–5 минут: вдох на четыре секунды, выдох на шесть.</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>Каждый час делайте короткие перерывы без экрана.</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>Раз в день выходите на прогулку при дневном свете.</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>Ограничьте кофеин после полудня.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Не держите телефон рядом с кроватью ночью.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Ежедневная основа</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>Главное — хороший сон: ложитесь и вставайте в одно и то же время.</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>Питайтесь регулярно и не пропускайте завтрак.</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>Двигайтесь не менее двадцати минут в большинство дней.</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>Планируйте каждый день немного времени только для себя.</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>Поддерживайте связь хотя бы с одним человеком, который вас поддерживает.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Психологические стратегии</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>Ведите краткий дневник стресса 1–2 недели: что произошло, что вы чувствовали, что помогло.</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>Отделяйте то, что можете изменить, от того, что изменить нельзя, и действуйте в первом.</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>Ставьте реалистичные приоритеты на день и отказывайтесь от дел, которые могут подождать.</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>Если работа — главный источник стресса, обсудите нагрузку и ожидания с теми, кого это касается.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>В ближайшие две недели ставьте постоянство выше интенсивности:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Постоянное время сна и подъёма.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Двадцать минут мягкой или умеренной активности в большинство дней.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Пять минут медленного дыхания или заземления дважды в день.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Один значимый социальный контакт ежедневно или несколько раз в неделю.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Одно чётко определённое, посильное действие в отношении главного источника стресса.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>Краткий обзор в конце каждой недели: что помогло, а что нет.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>Высокий стресс — это не просто ощущение занятости: он держит организм в состоянии тревоги, нарушает сон и пищеварение и со временем истощает резервы.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Неотложные приоритеты</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>Несколько раз в день дышите медленно 2–3 минуты.</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>Сократите дела на ближайшие дни до действительно необходимых.</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>Прежде всего берегите часы сна.</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>Расскажите человеку, которому доверяете, как у вас дела.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Не используйте алкоголь, никотин или успокоительные как основной способ справиться.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Ежедневные рекомендации</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>Соблюдайте постоянный режим сна и бодрствования.</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>Питайтесь регулярно и просто.</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>Каждый день гуляйте или мягко двигайтесь, лучше на свежем воздухе.</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>Ограничивайте вечером новости, социальные сети и экраны.</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>Планируйте короткие паузы между трудными задачами.</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>Употребляйте мало кофеина и не пейте его после полудня.</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>Коротко записывайте каждый день источники стресса, сон, кофеин, симптомы и восстановление.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Тревожные признаки, требующие срочной помощи</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>Срочно обратитесь за медицинской помощью при боли в груди, сердцебиении с головокружением, одышке, не проходящей панике или мыслях о причинении себе вреда.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Практический вывод</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Разумный план для начала:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Наладить время сна и приёмов пищи.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Добавить ежедневную лёгкую активность и короткие дыхательные упражнения.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Сократить кофеин и лишнюю стимуляцию.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Определить и изменить главные источники стресса.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Пройти обследование у специалиста, если симптомы сохраняются, выражены или усиливаются.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Цель не в том, чтобы устранить весь стресс, а в том, чтобы вернуть способность восстанавливаться между напряжёнными периодами.</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Баланс симпатика/парасимпатика</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Нестабильная вегетативная нервная система (ВНС)</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>Дисфункция или нестабильность ВНС часто связана с длительным стрессом, плохим сном или истощением.</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>Она может вызывать такие симптомы, как ортостатическая гипотензия, сердцебиение, потливость, расстройства пищеварения и усталость.</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>Часто наблюдается дисбаланс между симпатической и парасимпатической системами, который быстро смещается из одной стороны в другую.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Рекомендации при нестабильной ВНС</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Проконсультируйтесь со специалистами.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>Доминирование симпатической нервной системы (СНС) означает, что организм дольше необходимого остаётся в состоянии активации и готовности.</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>Доминирование симпатики вызывает такие симптомы, как учащённый пульс, напряжённые мышцы и беспокойство.</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>Оно поддерживает высокий уровень гормонов стресса и замедляет пищеварение.</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>Оно мешает расслабиться и отключиться после работы.</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>Доминирование симпатики ухудшает качество сна и восстановление.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>Управляйте стрессом с помощью осознанности, дыхательных упражнений или медитации.</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>Планируйте регулярные перерывы в течение дня.</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>Ограничьте кофеин и другие стимуляторы.</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>Проводите время на природе.</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>Сохраняйте вечера спокойными и свободными от трудных задач.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>Включайте в неделю хобби и приятные занятия.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Изменения образа жизни для смещения к парасимпатическому тонусу ночью</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>Соблюдайте постоянный режим сна и спокойный вечерний ритуал, который сообщает организму, что день окончен.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Дыхательные техники и расслабление</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>Несколько раз в день по нескольку минут практикуйте диафрагмальное (глубокое брюшное) дыхание.</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Перед сном используйте медитацию осознанности или упражнения на расслабление с ведущим.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Пользуйтесь прибором &lt;b&gt;Tunari&lt;/b&gt; каждый вечер в постели перед сном.</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>Попробуйте практики заземления, например ходьбу босиком по траве.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Используйте успокаивающие ароматы, например лаванду или ромашку (ароматерапия), для расслабления.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Физическая активность</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>Выбирайте мягкие упражнения, такие как йога, тай-чи или медитация, а не интенсивные вечерние тренировки.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Каждый вечер после ужина гуляйте не менее 20 минут.</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>Доминирование парасимпатической нервной системы (ПСНС) означает, что организм большую часть времени находится в состоянии покоя, пищеварения и восстановления.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>Доминирование парасимпатики способствует физическому и психическому благополучию, но при сильной выраженности может сопровождаться слабой мотивацией, вялостью и низким давлением.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>Уравновешивание доминирования парасимпатики соответствующими симпатическими реакциями, например регулярными активными упражнениями и ясными целями на день, помогает быть одновременно спокойным и бодрым.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Ваш вегетативный баланс в оптимальном состоянии. Продолжайте в том же духе.</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Устойчивость</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Вы находитесь в состоянии хорошего равновесия (гомеостаза) с окружающей средой. Ваши физические проблемы компенсируются силами тела и разума. Продолжайте в том же духе.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>Вы находитесь в состоянии низкого равновесия (гомеостаза) с окружающей средой. Ваши физические проблемы почти не компенсируются силами тела и разума. Снизьте нагрузку, восстановите сон и проконсультируйтесь со специалистом.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Вы находитесь в состоянии пониженного равновесия (гомеостаза) с окружающей средой. Ваши физические проблемы компенсируются силами тела и разума не полностью. Проверьте уровень стресса и энергии.</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Энергетический резерв</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>Резерв ваших митохондрий оптимален. Вы можете использовать всю силу тела и разума. Продолжайте в том же духе.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>Резерв ваших митохондрий средний. Старайтесь избегать сильного стресса и больших физических нагрузок. Уделяйте внимание сну и питанию.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>Резерв ваших митохондрий низкий. Чтобы избежать негативных последствий, нужно найти причину. Снизьте нагрузки, берегите сон и проконсультируйтесь со специалистом.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>Резерв ваших митохондрий понижен. Старайтесь избегать сильного стресса и больших физических нагрузок. Уделяйте внимание сну и питанию. Проверьте уровень стресса и энергии.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>Наведите указатель, чтобы увидеть описание</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервные центры</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Сохранить музыку</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(музыка)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Файлы MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Создание музыки на основе выравнивания этого центра</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Создание музыки на основе выравнивания этой чакры</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Щёлкните по пальцу, чтобы открыть окно с расположением секторов этого пальца.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Кнопка палитры в левом верхнем углу окна показывает исходное изображение в оттенках серого: в нём 256 градаций яркости против 10 градаций цветного режима.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Эта вкладка предназначена для визуальной оценки свечения, чтобы найти аномальные выбросы.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Свечение вокруг модели тела — это проекция секторов пальцев, а не аура. Его цвета условны: настоящее свечение серое, его можно увидеть на вкладке «Пальцы».&lt;/p&gt;&lt;br&gt;&lt;p&gt;Изображения служат для структурного анализа по справочнику типов изображений, который можно получить у местного дистрибьютора Lumivex.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Эта вкладка охватывает 12 меридианов традиционной китайской медицины (ТКМ). Только 6 из них имеют точки на руках.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Схема секторов построена по Су-Джок, поэтому вкладка связывает секторы Су-Джок с меридианами ТКМ. Меридиан, у которого на руках только один сектор, не имеет баланса.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Показываются два значения:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;энергия меридиана: средняя энергия его секторов;&lt;/li&gt;&lt;li&gt;его баланс: разница между его левыми и правыми секторами в процентах.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Эннеаграмма делит личность на девять типов в трёх центрах:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;сердечные типы 2, 3 и 4;&lt;/li&gt;&lt;li&gt;головные типы 5, 6 и 7;&lt;/li&gt;&lt;li&gt;телесные типы 8, 9 и 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;Анализ сосредоточен на семи типах с 1 по 7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Схема «зуб — орган» (меридианная) связывает каждый зуб с органами и нервной системой.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Такие схемы не являются средством диагностики, но могут отражать энергетическое состояние зубов и всего организма.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Позвонки, сегменты спинномозговых нервов и точки акупунктуры связаны между собой, поэтому каждый позвонок соотносится с органами.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Эта вкладка переносит энергию органов на позвонки. Нормы энергии те же, что и на всех остальных вкладках.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Значение каждого органа определяется по площади свечения: отношению калибровочного цилиндра к свечению пальца.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Дисбаланс между левой и правой стороной можно прочитать четырьмя способами: обе стороны низкие, обе высокие, одна низкая и одна высокая или одна сторона в норме, а другая нет.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Интегральная площадь (параметр HS) — среднее значение диаграммы. Её зоны:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;очень низкая [-2,0 &amp;gt; -3,0]: истощение, хронические состояния;&lt;/li&gt;&lt;li&gt;низкая [-0,6 &amp;gt; -2,0]: усталость, сниженные ресурсы;&lt;/li&gt;&lt;li&gt;нормальная [-0,6 &amp;gt; 1,0]: уравновешенное состояние;&lt;/li&gt;&lt;li&gt;высокая [1,0 &amp;lt; 2,0]: активация, напряжение;&lt;/li&gt;&lt;li&gt;очень высокая [2,0 &amp;lt; 3,0]: перевозбуждение, острые состояния.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Каждое значение — это энергия органа (площадь &amp;times; интенсивность &amp;times; поправочный коэффициент), те же значения, что и на вкладках «Баланс» и «Энергия органов».&lt;/p&gt;&lt;br&gt;&lt;p&gt;Дисбаланс между левой и правой стороной читается так же, как на диаграмме площади.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Кнопка, показывающая диаграмму площади, накладывает обе кривые друг на друга, чтобы можно было найти наибольшие и наименьшие расхождения между ними.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Энергетический резерв в процентах экспериментален и не имеет норм.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Органы и системы с секторами на обеих руках.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Приглушённые столбцы различаются между руками менее чем на 20 % (норма); выделенные — более чем на 20 %. Дисбаланс выше 40 % считается значимым даже при однократном измерении.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Оценивайте по нескольким измерениям. Совет: сосредоточьтесь не более чем на 3 самых несбалансированных органах.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Полный список органов и систем с их энергией и балансом.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Левый квадрат показывает энергию, правый — баланс; значения следуют за названием в скобках в том же порядке.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Большинство органов пищеварения имеют секторы только на одной руке и поэтому не имеют баланса.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Индекс стресса&lt;/b&gt;: спокойствие [0,0 &amp;gt; 2,0]; оптимальный [2,0 &amp;gt; 3,0]; повышенный [3,0 &amp;gt; 4,0]; высокий [4,0 &amp;gt; 6,0]; очень высокий [6,0 &amp;gt; 8,0]; чрезмерный [8,0 &amp;gt; 10,0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Энергия&lt;/b&gt;: низкая [0 - 20]; пониженная [20 - 40]; оптимальная [40 - 60]; повышенная [60 - 80]; высокая [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Баланс симпатика/парасимпатика&lt;/b&gt; в единицах 10&lt;sup&gt;-2&lt;/sup&gt; Дж: оптимальный [0 - 1,5]; средний [1,5 - 2,3]; высокий [&amp;gt; 2,3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Устойчивость&lt;/b&gt;: оптимальная [&amp;gt; 50 %]; низкая [&amp;lt; 50 %].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Энергетический резерв&lt;/b&gt;: низкий [&amp;lt; 20 %]; пониженный [20 - 40 %]; средний [41 - 60 %]; нормальный [61 - 80 %]; высокий [&amp;gt; 80 %].&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Три цикла (физический, эмоциональный и интеллектуальный) начинаются с даты рождения; если в карточке нет даты рождения, вкладка не показывается.&lt;/p&gt;&lt;br&gt;&lt;p&gt;У каждого цикла своя длительность. Дни, когда все три цикла на спаде, требуют осторожности.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Сильнее всего на энергетическое состояние влияют шесть сфер жизни: питание, режим сна, гормональная (сексуальная) активность, окружающая среда, физическая активность и психология (состояние сознания).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Каждая связана с органами, системами и интегральными параметрами. Щёлкните по сфере, чтобы прочитать её описание; в таблице ниже приведены нормы.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Чтобы использовать индивидуальную музыку, вам нужен Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Как интерпретировать?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Стресс</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(продукты)</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Энергетический резерв</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Органы</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(энергетическое поле)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(диаграмма площади)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(диаграмма энергии)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(баланс %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(биоритмы)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(пальцы)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(энергия органов)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(инь-ян)</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Сохранить энергетическое поле</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Выберите папку для сохранения изображений</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(баланс органов)</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Сохранить все изображения</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>Изображения этого измерения уже есть в папке %1. Заменить их?</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>Не удалось записать эти изображения в %1:
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(параметры)</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Заключение)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Низкий&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Пониженный&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Оптимальный&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Повышенный&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Высокий&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Пальцы</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Диаграммы</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Энергия органов</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Инь-Ян</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмы</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Продукты</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Позвонки</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Эннеаграмма</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>Музыка чакр</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Сбалансированный вид</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Цветной вид</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Баланс инь-ян</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Левая сторона</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Правая сторона</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Меридиан</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Диаграмма площади</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Диаграмма энергии</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Показать оптимальную диаграмму площади</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Показать оптимальную диаграмму энергии</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Показать диаграмму площади</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Энергетический баланс</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органы и системы</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Анализ энергетического измерения</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Рекомендации</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>Продукты питания</translation>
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
        <translation>Помощник</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Достигатель</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Индивидуалист</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Исследователь</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Энтузиаст</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Миротворец</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Лоялист</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Лидер</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principled, purposeful and self-controlled, the Reformer strives to do things right and to improve the world around. High standards and a strong sense of duty give this type integrity and clarity, but can turn into criticism of self and others when life does not match the ideal.</source>
        <translation>&lt;b&gt;Тип 1 — Реформатор&lt;/b&gt;&lt;br&gt;&lt;br&gt;Принципиальный, целеустремлённый и сдержанный Реформатор стремится делать всё правильно и улучшать мир вокруг. Высокие стандарты и развитое чувство долга дают этому типу цельность и ясность, но могут оборачиваться критикой себя и других, когда жизнь не соответствует идеалу.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;Тип 2 — Помощник&lt;/b&gt;&lt;br&gt;&lt;br&gt;Тёплый, щедрый и стремящийся угодить Помощник чувствует себя по-настоящему живым, когда нужен другим. Сочувствие и забота делают этот тип естественной опорой для семьи и друзей, а собственные потребности легко забываются или выражаются лишь косвенно.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;Тип 3 — Достигатель&lt;/b&gt;&lt;br&gt;&lt;br&gt;Гибкий, целеустремлённый и заботящийся о своём образе Достигатель ставит цели и достигает их. Энергия, эффективность и умение вдохновлять других — его сильные стороны; риск — ценить успех и признание выше истинных чувств, стоящих за ними.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;Тип 4 — Индивидуалист&lt;/b&gt;&lt;br&gt;&lt;br&gt;Выразительный, чувствительный и склонный к самоанализу Индивидуалист ищет себя и смысл. Глубина чувств и творческое начало делают этот тип самобытным и подлинным, но он может зацикливаться на том, чего не хватает, и чувствовать себя не таким, как все.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;Тип 5 — Исследователь&lt;/b&gt;&lt;br&gt;&lt;br&gt;Проницательный, изобретательный и закрытый Исследователь хочет понять, как всё устроено. Знания и независимое мышление — его ресурсы; под давлением он уходит в мысли и держит свою энергию и чувства при себе.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;Тип 6 — Лоялист&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ответственный, преданный и ориентированный на безопасность Лоялист — надёжный друг и член команды. Он предвидит проблемы и готовится к ним, но сомнения и тревога могут заставлять его искать опору в других вместо того, чтобы доверять собственному суждению.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;Тип 7 — Энтузиаст&lt;/b&gt;&lt;br&gt;&lt;br&gt;Спонтанный, разносторонний и оптимистичный Энтузиаст любит новые впечатления и возможности. Жизнерадостность и быстрое мышление делают этот тип вдохновляющим, но он может избегать боли и скуки, постоянно оставаясь занятым и рассеянным.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;Тип 8 — Лидер&lt;/b&gt;&lt;br&gt;&lt;br&gt;Уверенный, решительный и покровительствующий Лидер берёт ответственность на себя и защищает слабых. Сила и прямота — его дары; обратная сторона — потребность в контроле и трудность в проявлении уязвимости.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;Тип 9 — Миротворец&lt;/b&gt;&lt;br&gt;&lt;br&gt;Восприимчивый, успокаивающий и покладистый Миротворец ищет внутренней и внешней гармонии. Он видит любую точку зрения и объединяет людей, но может так сильно избегать конфликтов, что его собственные желания и приоритеты отходят на второй план.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>В состоянии дисбаланса Реформатор становится жёстким и обидчивым. Перфекционизм превращается в постоянную самокритику и раздражение на ошибки других; напряжение накапливается в теле, отдых кажется незаслуженным, а мелочи лишают день радости. Помогает принять, что хорошее часто достаточно хорошо, и позволять себе удовольствие и отдых, не заслуживая их сначала.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>В состоянии дисбаланса Помощник отдаёт больше, чем имеет. Забота становится способом заслужить любовь, а незамеченные усилия ведут к разочарованию, истощению и молчаливым упрёкам. Собственное тело и потребности остаются без внимания, пока усталость или болезнь не заставят сделать паузу. Помогает прямо просить о том, что нужно, и отдавать, не ожидая ответа.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>В состоянии дисбаланса Достигатель живёт ради результата. Работа и образ успеха вытесняют отдых, отношения и чувства; стресс скрывается за эффективностью, пока тело не протестует усталостью или проблемами со сном. Помогает замедлиться, ценить «быть» выше, чем «делать», и позволить другим увидеть человека за достижениями.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>В состоянии дисбаланса Индивидуалист уходит в свои настроения. Меланхолия, зависть и ощущение непонятости отнимают энергию, а повседневные дела кажутся бессмысленными. Помогает опираться в чувствах на регулярную деятельность, замечать то, что уже есть, и делиться творчеством с другими.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>В состоянии дисбаланса Исследователь изолируется. Он экономит энергию, избегая контактов, живёт в мыслях, а не в теле, и пренебрегает сном, едой и движением. Помогает шаг за шагом включаться в мир, делиться знаниями и чувствами и заботиться о простых потребностях тела.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>В состоянии дисбаланса Лоялистом управляет тревога. Подозрительность и страх того, что может пойти не так, держат нервную систему в напряжении, а решения откладываются. Помогает укреплять доверие к собственному суждению, успокаивать тело дыханием и движением и встречать страхи фактами.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>В состоянии дисбаланса Энтузиаст бежит от одного раздражителя к другому. Беспокойство и излишества распыляют его энергию, а незавершённые планы накапливаются. Помогает заниматься одним делом за раз, встречать неприятные чувства, а не убегать от них, и находить радость в простых моментах.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>В состоянии дисбаланса Лидер борется за контроль. Гнев, нетерпение и нежелание показывать слабость напрягают отношения и сердце. Помогает позволять другим вносить свой вклад, признавать в себе нежность и использовать силу, чтобы защищать, а не подавлять.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>В состоянии дисбаланса Миротворец словно засыпает для самого себя. Инертность и избегание конфликтов оставляют цели недостигнутыми, а чувства невысказанными; энергия падает, и дни проходят в рутине. Помогает ставить ясные приоритеты, говорить о том, чего хочешь, и начинать день с движения.</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>В равновесии Реформатор мудр, проницателен и терпим. Его чувство правильного мягко служит другим, а высокие стандарты сочетаются со спокойствием и юмором.</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>В равновесии Помощник заботлив и бескорыстен, уважая при этом собственные границы. Любовь течёт свободно, без потребности в благодарности, и включает заботу о себе.</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>В равновесии Достигатель искренен и вдохновляет. Он преследует по-настоящему важные цели, позволяет своему успеху служить другим и оставляет время для отдыха и близости.</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>В равновесии Индивидуалист творческий и эмоционально честный. Он превращает глубину чувств в красоту и смысл и чувствует себя как дома в обычном мире.</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>В равновесии Исследователь — ясный и открытый визионер. Он щедро делится своими прозрениями и сохраняет связь с людьми и с собственным телом.</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>В равновесии Лоялист смел и заслуживает доверия. Он доверяет себе и другим, действует вопреки сомнениям и приносит стабильность и сотрудничество в любую группу.</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>В равновесии Энтузиаст радостен и благодарен. Его многочисленные интересы складываются в сосредоточенные, приносящие удовлетворение достижения, и он полностью проживает каждый опыт.</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>В равновесии Лидер великодушен и героичен. Он использует свою силу, чтобы защищать других и давать им силы, и проявляет теплоту так же открыто, как решимость.</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>В равновесии Миротворец присутствует здесь и сейчас, осознаёт себя и полон энергии. Он приносит мир, не отказываясь от себя, и следует своим приоритетам со спокойной энергией.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>px</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>отн. ед.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 Дж</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Создано (длительность)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Последние измерения</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Отправить…</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Отправить пользователю</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Фильтр по дате</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Фильтр по типу</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Вырезать, чтобы вставить в другую карточку</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Вставить измерение</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Введите текст для поиска…</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Введите текст…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Удалить измерение?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Введите ЛОГИН пользователя %1, которому нужно отправить измерение.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Ошибка отправки измерения.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Неверный логин.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Измерение уже отправлено.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Измерение отправлено.</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>Консоль сценариев…</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>Выполнить сценарий для выбранных измерений</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Создано (длительность)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Ошибка загрузки файла измерения.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Энергетические измерения</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>От пользователя</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Создано (длительность)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Полученные измерения</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Полное измерение</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Измерение стресса</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Измерение одного пальца</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>До и после</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Измерение медитации</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Ошибка подключения к серверу. Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Недопустимое возвращаемое значение.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Параметры экспорта</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Секторы</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Изображение целиком</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Выберите хотя бы один параметр и один сектор</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Загрузка изображений…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Изменить размер изображения…</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Копировать изображение в буфер обмена</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Выберите изображение</translation>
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
        <translation>лента больше %1 байт</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>нет полного ответа в течение %1 мс</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Новости</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Прочитать все</translation>
    </message>
</context>
<context>
    <name>FfmpegLibrary</name>
    <message>
        <source>Capture video</source>
        <translation>Запись видео</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Right eye</source>
        <translation>Правый глаз</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Правое ухо, нос, верхнечелюстная пазуха</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Челюсть, зубы справа</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Щитовидная железа, горло, гортань, трахея</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Челюсть, зубы слева</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Левое ухо, нос, верхнечелюстная пазуха</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Левый глаз</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Церебральная зона (кора)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Позвоночник — шейный отдел</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Позвоночник — грудной отдел</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Позвоночник — поясничный отдел</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Крестец, простата</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Крестец</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Копчик, зона малого таза, простата</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Копчик, зона малого таза</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Слепая кишка</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Аппендикс</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Восходящая ободочная кишка</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Поперечная ободочная кишка</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Грудная зона, дыхательная система</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Иммунная система</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Желчный пузырь</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Печень</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Правая почка</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Сердечно-сосудистая система</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Церебральная зона (сосуды)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Гипофиз</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Щитовидная железа</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Поджелудочная железа</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Надпочечник</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Мочеполовая система</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Селезёнка</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Нервная система</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Гипоталамус</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Эпифиз</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Двенадцатиперстная кишка</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Подвздошная кишка</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Дыхательная система</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Молочные железы, дыхательная система</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Сердце</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Коронарные сосуды</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Нисходящая ободочная кишка</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Сигмовидная кишка</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Прямая кишка, простата</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Прямая кишка</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Левая почка</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Брюшная зона</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Левая часть сердца</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Тощая кишка</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Правая часть сердца</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Изображение целиком</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>Не удаётся создать папку изображений %1.</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Редактировать изображение</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Удалить изображение пальца</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>EC</source>
        <translation>КЭ</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>КФ</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Сектор</translation>
    </message>
    <message>
        <source>Finger %1</source>
        <translation>Палец %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Палец</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Площадь (К)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Внутренняя площадь</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Внутренний шум</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Внутренний шум (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Нормированная площадь</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Длина внутреннего контура</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Длина внешнего контура</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Площадь внешнего контура</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Радиус внутреннего контура</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Радиус внешнего контура</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Энергия (К)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Уровень шума</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Начальный угол</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Конечный угол</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Площадь (К)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Внутренняя площадь</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Внутренний шум</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Внутренний шум (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Нормированная площадь</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>КЭ</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>КФ</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Длина внутреннего контура</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Длина внешнего контура</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Площадь внешнего контура</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Радиус внутреннего контура</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Радиус внешнего контура</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Энергия (К)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Начальный индекс контура</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Конечный индекс контура</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Правый большой</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Правый указательный</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Правый средний</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Правый безымянный</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Правый мизинец</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Левый большой</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Левый указательный</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Левый средний</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Левый безымянный</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Левый мизинец</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Большой палец правой руки</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Указательный палец правой руки</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Средний палец правой руки</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Безымянный палец правой руки</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Мизинец правой руки</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Большой палец левой руки</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Указательный палец левой руки</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Средний палец левой руки</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Безымянный палец левой руки</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Мизинец левой руки</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Нет изображения</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>О Lumivex</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Диаграмма площади</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Диаграмма энергии</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Энергетический баланс</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Эннеаграмма</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмы</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Меридианы инь-ян</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Функциональное состояние органов и систем</translation>
    </message>
    <message>
        <source>description</source>
        <translation>описание</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервные центры</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>Параметры отчёта</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Предварительный просмотр изображения</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Нет изображения</translation>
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
        <translation>Не удалось запустить веб-браузер. Откройте этот адрес в веб-браузере:
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Число пикселей</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Угол (градусы)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Внутренний контур</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Внешний контур</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Ширина свечения</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Недопустимое возвращаемое значение</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Ошибка подключения к серверу. Проверьте подключение к интернету.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Подождите…</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>Данные вложены слишком глубоко, чтобы их можно было сохранить.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>«%1» нельзя записать как имя тега.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Элементы вложены глубже %1 уровней.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>Файл неполный: он обрывается в строке %1. Прочитано только то, что содержится до этого места.</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>Файл данных содержит один внешний тег.</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>Файл не читается: его строка %1 длиннее %2 МиБ — длиннее любого значения файла данных.</translation>
    </message>
</context>
<context>
    <name>LVDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Без метки</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Пустая метка</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Изменить метки…</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Add labels</source>
        <translation>Добавить метки</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Добавить метку</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>Метки [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Удалить метку?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Введите метку</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Интервал меток</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Суффикс</translation>
    </message>
</context>
<context>
    <name>LameLibrary</name>
    <message>
        <source>MP3 chakra music</source>
        <translation>Музыка чакр в MP3</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Русский</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>Для %1 нужна библиотека %2, которую не удалось загрузить: %3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>Для %1 нужна функция %2 из %3, которой в ней нет</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>библиотека не указана</translation>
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
        <translation>Физическая активность</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружающая среда</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Психология</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Режим дня</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Гормональная активность</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>Физическая активность отражает, насколько тело поддерживается в движении и тонусе. Учитываются поясничный отдел позвоночника, крестец, копчик и зона таза, а также гипоталамус, которые первыми откликаются на недостаток или избыток движения.</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>Питание показывает, как пищеварительный тракт справляется с тем, что и как вы едите. Учитываются толстый и тонкий кишечник, аппендикс и брюшная зона, баланс их левой и правой сторон, а также поджелудочная железа, печень, желчный пузырь и почки.</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>Окружающая среда описывает, насколько сильно окружение нагружает организм: воздух, шум, электромагнитная и химическая нагрузка. Учитываются горло, гортань и трахея, а также шум свечения внутри среднего и безымянного пальцев.</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>Психология отражает эмоциональное равновесие и устойчивость к стрессу. Она объединяет выравнивание чакр, баланс левой и правой сторон тела, индекс стресса и состояние надпочечников.</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>Режим дня показывает, насколько хорошо чередуются отдых и активность и насколько восстанавливающим является сон. Учитываются коронарные сосуды, эпифиз, кора головного мозга, глаза и сердечно-сосудистая система.</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>Гормональная активность отражает баланс внутренних ритмов организма и мочеполовой системы. Учитываются мочеполовая зона и у мужчин — простата.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>Целостный образ жизни для физической бодрости и движения</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>Движение — это язык, на котором тело сохраняет молодость.</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>Ежедневное движение</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>Ходите не менее 30 минут в день, лучше на свежем воздухе и в бодром темпе.</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>Каждый час прерывайте долгое сидение несколькими минутами растяжки.</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>Поднимайтесь по лестнице и ходите пешком, когда позволяет день.</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>Сила и гибкость</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>Тренируйте мышцы спины, живота и таза два-три раза в неделю.</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>Добавьте мягкую растяжку, йогу или пилатес, чтобы позвоночник оставался гибким.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>Давайте себе дни отдыха после интенсивных тренировок и прислушивайтесь к признакам перегрузки.</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>Тёплые ванны, массаж и достаточный сон помогают мышцам восстановиться.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>Целостный образ жизни для сильного пищеварительного огня и гармоничного питания</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>Мы не только то, что едим, но и то, что усваиваем.</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>Ритм приёмов пищи</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>Ешьте в одно и то же время и делайте между приёмами пищи перерывы в три-четыре часа.</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>Сделайте обед основным приёмом пищи, а ужин — лёгким и ранним.</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>Выбор продуктов</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>Отдавайте предпочтение свежим, сезонным и мало обработанным продуктам с большим количеством овощей и клетчатки.</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>Ограничьте сахар, жареное, алкоголь и сильно рафинированные продукты.</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>Пейте достаточно воды в течение дня, лучше тёплой.</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>Осознанное питание</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>Ешьте спокойно, тщательно пережёвывайте и не смотрите в экран за столом.</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>Заканчивайте есть до того, как почувствуете полное насыщение.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>Целостный образ жизни в гармонии с жизненной средой</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>Здоровый дом — первое лекарство.</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>Воздух и свет</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>Проветривайте комнаты несколько раз в день и поддерживайте умеренную влажность.</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>Каждый день проводите время при дневном свете и на природе.</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>Меньше нагрузок</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>Уменьшите шум, дым и сильные бытовые химикаты дома.</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>Ночью держите телефоны и другие устройства подальше от кровати.</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Дыхание</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>Практикуйте спокойное глубокое дыхание, особенно после пребывания в загрязнённых местах.</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>Берегите горло и дыхательные пути в холодную и пыльную погоду.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>Целостный образ жизни для ясности ума и эмоционального равновесия</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>Спокойствие — это не отсутствие бури, а мир внутри неё.</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Стресс</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>Планируйте короткие паузы в течение дня и замечайте первые признаки напряжения.</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>Используйте дыхательные упражнения, медитацию или молитву, чтобы успокоить ум.</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Отношения</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>Проводите время с людьми, которые вас поддерживают, и говорите о том, что вас тревожит.</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>Учитесь отказывать в требованиях, которые вас истощают.</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>Радость</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>Оставляйте место для хобби, творчества и игры.</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>Обратитесь к специалисту, если подавленное настроение или тревога не проходят.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>Целостный образ жизни для глубокого восстанавливающего сна</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>День начинается накануне вечером.</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>Регулярность</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>Ложитесь и вставайте в одно и то же время, в том числе по выходным.</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>Стремитесь спать семь–девять часов.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Вечер</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>За час до сна приглушите свет и отложите экраны.</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>Избегайте кофе во второй половине дня и тяжёлой еды поздно вечером.</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>Спальня</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>Держите спальню тёмной, тихой и прохладной.</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>Используйте кровать только для сна и отдыха.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>Целостный образ жизни для гормонального баланса и внутренних ритмов</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>Равновесие — это ритм, в котором тело обновляется.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ритм</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>Соблюдайте постоянное время сна, еды и активности.</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>Бывайте на утреннем дневном свете, чтобы настроить внутренние часы.</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>Ешьте достаточно полезных жиров, белка и овощей; ограничьте сахар и алкоголь.</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>Поддерживайте стабильный вес тела.</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Забота</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>Регулярно двигайтесь и снижайте хронический стресс.</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>Регулярно проходите обследование мочеполовой системы.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Сфера образа жизни</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Ниже нормы</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Идеально</translation>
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
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Не нужно подключение?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Работать офлайн</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Нет учётной записи?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Зарегистрироваться</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Удалить мою учётную запись</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>Введите логин и пароль.</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Неверный логин или пароль. Повторите попытку.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Неверный пароль, повторите попытку.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Вы используете устаревшую версию программы %1. Обновите %1.</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>Серверу не удалось выполнить вход (ошибка %1). Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Не удаётся инициализировать источник данных.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Ошибка подключения к серверу. Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>Сервер прислал ответ, который не удалось прочитать. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>Системное хранилище ключей не ответило: запомнен только ваш логин, пароль нужно будет ввести при следующем запуске.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Ось Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Ручной масштаб</translation>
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
        <translation>Новости</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Настроить прибор</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Полное измерение</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Измерение стресса</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Один палец</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Полученные</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Загрузить офлайн-измерения</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Записанные видео</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Трекер</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Просмотреть отладочную информацию…</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Моя учётная запись</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Сохранить отладочную информацию…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Открыть файл…</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>Файлы %1 (*.lvd);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Не удаётся открыть файл %1.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Остановите измерение.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Нельзя закрыть во время загрузки.</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Сохранить отладочную информацию</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP-архивы (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Сохранение отладочной информации</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Подождите. Это может занять некоторое время.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Доступна новая версия %1 (&lt;b&gt;%2&lt;/b&gt;). Скачать и установить её сейчас?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Измерение</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Учётная запись</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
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
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Поставьте метки в начале и в конце областей воздействия и фоновых областей. В результате расчёта будет оценено статистическое различие между этими областями. Чтобы добавить метку, нажмите правую кнопку мыши.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Изменить метки</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Введите метку</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Число точек</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Отклонение S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>t-критерий Стьюдента</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>U-критерий Манна — Уитни</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Уровень активности среды</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>отн. ед.</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Тип среды</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Использование</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Влияние на человека</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Уровень активности среды, отн. ед.</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Гипоактивная / геопатогенный стресс</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Не использовать</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Резко замедляет, отнимает энергию</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Низкая активность</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Медитация</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Замедление обмена веществ, успокоение</translation>
    </message>
    <message>
        <source>25–40</source>
        <translation>25–40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Нормальная активность</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Сон, восстановление энергии, отдых</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Поддержание нормальной функциональной активности</translation>
    </message>
    <message>
        <source>40–55</source>
        <translation>40–55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Высокая активность</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Работа, занятия спортом</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Активация обмена веществ</translation>
    </message>
    <message>
        <source>55–75</source>
        <translation>55–75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Гиперактивная</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Гиперактивация, быстрое истощение</translation>
    </message>
    <message>
        <source>75–100</source>
        <translation>75–100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Аномальная</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Хаотичные изменения уровня стресса</translation>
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
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облако</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Воспроизвести видео</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>янв.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>февр.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>март</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>апр.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>май</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>июнь</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>июль</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>авг.</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>сент.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>окт.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>нояб.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>дек.</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>px</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>отн. ед.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 Дж</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Отклонение площади</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Энтропия</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Средняя площадь</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Уровень самореализации личности.</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>Уверенному в себе человеку не нужно доказывать свою ценность ни себе, ни кому-либо ещё. Он знает себе цену и действует спокойно.</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>Человеку нужно реализоваться или проявить себя в обществе и в ближайшем окружении; сейчас для него важно признание.</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>Человек очень неуверен и переживает о том, как его воспринимают другие.&lt;br&gt;Любая оценка со стороны воспринимается остро.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Человек подавлен или настолько устал, что ему безразлично, кто и что о нём думает.</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>Человеку нужно проявить себя как специалисту или лидеру в социальной сфере.</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>Или потребность что-то доказать самому себе: человеком движет личная цель или собственная планка.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Стабильность социального самовосприятия, комфорт социального окружения.</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>Человек расслаблен. Социальное окружение ощущается комфортным и безопасным.</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>У человека несколько разных, одинаково важных задач, и он переключается между ними, что отнимает часть комфорта.</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>Человек испытывает стресс, связанный с:&lt;br&gt;- социальным окружением;&lt;br&gt;- отношениями с близкими людьми;&lt;br&gt;- отсутствием своего места.</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>Человек устал, возможно, психоэмоционально истощён, и у него нет ни сил, ни желания заботиться о своём окружении.</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>потребность в активной, дружелюбной внешней атмосфере, в компании и совместных занятиях.</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>потребность создать уют для себя и близких, или потребность побыть наедине с собой, или потребность в тактильном контакте с близкими (объятия и т. п.).</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Ситуационный контроль.</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>Человек в мире с собой и с миром. Ситуация под контролем.</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>Либо в жизни человека сразу слишком много перемен, либо он пытается контролировать больше, чем возможно.</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>Человек в состоянии паники:&lt;br&gt;события кажутся неподвластными никакому контролю.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Человек устал, возможно, психоэмоционально истощён. Ситуационный контроль невозможен.</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>Потребность в управлении и контроле в обществе: на работе или в группе.</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>Потребность в управлении и контроле в семье и в личных делах.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Эмоциональная лабильность.</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>Человек удовлетворён эмоциональным контактом и чувствует поддержку.</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>Либо у человека подвижный тип характера, либо эмоции быстро меняются из-за недавних событий.</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>Человек в сильном стрессе, панике и нестабильном психоэмоциональном состоянии; эмоции трудно удержать.</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>Человек устал, возможно, находится в подавленном состоянии и поэтому не способен проявлять эмоции и не ищет у других поддержки или внимания.</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>Либо сфера деятельности человека связана с заботой, любовью и сопереживанием, либо он отдаёт много чувств многим людям.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Есть конкретные близкие люди, к которым человек испытывает все чувства и от которых ждёт в ответ тёплых чувств.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Готовность к общению.</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>Человек в гармоничном, хорошем состоянии. Он открыт для общения.</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>Либо человек испытывает конфликт между потребностью в общении и неготовностью к нему.</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>Либо человек испытывает сильный конфликт между потребностью общаться и желанием уйти в себя, либо высказаться кажется невозможным.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Человек очень устал, возможно, психоэмоционально истощён и не готов к общению.</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>Потребность в общении с обществом: быть услышанным и публично высказываться.</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>Либо потребность общаться только с близкими людьми, либо потребность сказать одному из них что-то важное.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Баланс сознательного и подсознательного.</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>Человек в состоянии гармонии, спокоен и доверяет своей интуиции.</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>Либо человек тревожится, потому что чувствует опасность, либо предстоит важное решение.</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>Человек может быть склонен к паническим атакам.&lt;br&gt;Смутные страхи отнимают у него много сил.</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>Либо человек испытывает иррациональный страх перед конкретным объектом, либо он слишком устал, чтобы прислушиваться к внутреннему голосу.</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>сосредоточенность на необходимости предвидеть развитие событий или принимать решения в условиях неопределённости, связанной с обществом или рабочими задачами.</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>сосредоточенность на необходимости предвидеть развитие событий или принимать решения в условиях неопределённости, связанной с личными целями.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Уровень интеллектуальной концентрации.</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>У человека есть конкретная задача или деятельность, требующая интеллектуальной концентрации, и он способен её удерживать.</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>Либо человек по природе очень подвижен, либо внимание распределено между несколькими задачами.</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>Человек в состоянии рассеянности, несобранности; мысли перескакивают с одного на другое.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Человек очень устал и не способен к интеллектуальной деятельности.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Потребность в интеллектуальной концентрации на задаче для деловых или общественно значимых целей.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Потребность в интеллектуальной концентрации на задаче для личных целей, или задача увлекает человека.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Уровень психодинамики</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>Психодинамика стабильна — сильная нервная система. Человек сохраняет своё состояние при меняющихся условиях.</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>Психодинамика нестабильна. Высокая лабильность. Слабая нервная система. Состояние сильно меняется от одного измерения к другому.</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>Психодинамика подвижна. Человек быстро приспосабливается, но его состояние зависит от обстоятельств.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Нейродинамические характеристики</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>Человек в уравновешенном состоянии. Он легко реализуется в любой знакомой задаче. Он способен как к активной деятельности, так и к деятельности, требующей концентрации.</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Преобладание процессов возбуждения</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>Человек в состоянии гиперактивности и сильного эмоционального возбуждения. Ему трудно остановиться и отдохнуть.</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>Человек легко включается — может легко начать действовать, но ему бывает трудно довести начатое до конца.</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Преобладание процессов торможения</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>Человек в сильно заторможенном состоянии. Ему требуется много усилий, чтобы начать любую деятельность.</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>Человек склонен к сидячей деятельности, связанной с повышенной концентрацией и усидчивостью.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Не удаётся найти ваш прибор %1!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Подключите прибор к компьютеру.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Калибровка не удалась!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Проверьте положение металлического цилиндра и оба контактных конца калибровочного провода и повторите попытку. Если это сообщение появится снова, обратитесь к дилеру.</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Подготовка результатов</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Подождите. Это может занять некоторое время.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Пересчёт пальцев</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Откалибровать</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Измерение завершено. Нажмите &lt;b&gt;Анализ&lt;/b&gt;, чтобы отправить его.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Подождите %1 с…</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Ошибка расчёта данных. Повторите попытку.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Выберите папку с изображениями пальцев</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Поместите палец «&lt;b&gt;%1&lt;/b&gt;» на линзу прибора и нажмите пробел или кнопку &lt;b&gt;Измерить&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Извлеките металлическую цилиндрическую вставку, проветрите область вокруг стеклянного электрода и установите вставку обратно.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Следующий цикл начнётся через %n секунду</numerusform>
            <numerusform>Следующий цикл начнётся через %n секунды</numerusform>
            <numerusform>Следующий цикл начнётся через %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Нет изображения</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Калибровка завершена.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Прибор сброшен.</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Вентилятор (%1)</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Вентилятор</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Данные калибровки отсутствуют или устарели. Выполните калибровку.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Выбрать прибор</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Добавить метку</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Подождите. Выполняется фоновая обработка.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Полное измерение</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Приложите &lt;b&gt;большой палец правой руки (1R)&lt;/b&gt; к электроду.&lt;br /&gt;&lt;br /&gt;Затем нажмите кнопку &lt;b&gt;ИЗМЕРИТЬ&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Измерить</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Автоочистка</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Эллипс вверх</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Измерение стресса</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Поместите &lt;b&gt;большой палец правой руки&lt;/b&gt; на линзу прибора и нажмите пробел или кнопку &lt;b&gt;Измерить&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Измерение одного пальца</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Выберите палец для измерения</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Поместите палец на линзу прибора и нажмите пробел или кнопку &lt;b&gt;Измерить&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Серия снимков</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Снимки</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Сведения о приборе</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Вставьте металлический цилиндр в окно линзы прибора и нажмите &lt;b&gt;Старт&lt;/b&gt;. Перед калибровкой протрите стеклянные поверхности сухой тканью.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Предварительный просмотр изображения</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> с</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>Расчёт и визуализация недоступны в офлайн-режиме. Выполните измерение Varnik офлайн и войдите в программу %1, чтобы посмотреть результаты.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Остановить измерение?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Введите метку</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Энергия (К)</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Поместите предмет на линзу прибора и нажмите пробел или кнопку &lt;b&gt;Измерить&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Изображение целиком</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Сменить текущий палец и пересчитать?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Удалить изображение пальца?</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>Чтобы попробовать программу без камеры, выберите тип прибора «Emulator» при выборе прибора (Ctrl+D).</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>Выбрать прибор…</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>Отменить измерение? Всё, что уже снято, будет потеряно.</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>Для анализа нужно минимум %n снимок: пока сделано %1.</numerusform>
            <numerusform>Для анализа нужно минимум %n снимка: пока сделано %1.</numerusform>
            <numerusform>Для анализа нужно минимум %n снимков: пока сделано %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>Полное измерение</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Измерение стресса</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Измерение одного пальца</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>Новое измерение</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Офлайн-режим</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Введите имя человека или название среды:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Введите имя, дату рождения и пол существующего пользователя точно так, как они указаны в вашей учётной записи. Если в поля «Работать офлайн» введены данные нового пользователя, при следующем входе автоматически будет создан новый профиль.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Начните вводить текст…</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Выберите тип измерения:</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Импортировать старые данные</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Дополнительные сведения</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Введите имя</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>Введите полную дату рождения</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Измерение сохранено. Чтобы увидеть результаты, войдите в программу и нажмите &lt;b&gt;Загрузить&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Остановите измерение.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Снимки</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Пальцы</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Сохранить все изображения</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>палец</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Изображение целиком</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Снимок %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(параметры)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(пальцы)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(статистика)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Выберите папку для сохранения изображений</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Very low</source>
        <translation>Очень низкий</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Нормальный</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Очень высокий</translation>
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
        <translation>Сердечно-сосудистая система</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Сердце</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Ободочная кишка — нисходящая</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Ободочная кишка — сигмовидная</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Прямая кишка</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Слепая кишка</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Ободочная кишка — восходящая</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Ободочная кишка — поперечная</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Двенадцатиперстная кишка</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Подвздошная кишка</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Тощая кишка</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Поджелудочная железа</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Печень</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Желчный пузырь</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Гипофиз</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Щитовидная железа</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Надпочечники</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Позвоночник — шейный отдел</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Позвоночник — грудной отдел</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Позвоночник — поясничный отдел</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Крестец</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Копчик, зона малого таза</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Мочеполовая система</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Почки</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Уши, нос, верхнечелюстная пазуха</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Горло, гортань, трахея</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Аппендикс</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Церебральная зона (сосуды)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Дыхательная система</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Коронарные сосуды</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Грудная зона</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Эпифиз</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Гипоталамус</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Нервная система</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Иммунная система</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Селезёнка</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Правый глаз</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Левый глаз</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Челюсть, зубы</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Церебральная зона (кора)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Брюшная зона</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Глаза</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Простата</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Мочеполовая система (слева)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Мочеполовая система (справа)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Левая почка</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Правая почка</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Дыхательная система (слева)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Дыхательная система (справа)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Грудная зона (слева)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Грудная зона (справа)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Голова</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Эндокринная система</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Опорно-двигательная система</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Пищеварительная система</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Инь сердца</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Инь лёгких</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Инь печени</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Инь селезёнки</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Инь почек</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Инь перикарда</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Ян тонкой кишки</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Ян толстой кишки</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Ян желчного пузыря</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Ян желудка</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Ян тройного обогревателя</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Ян мочевого пузыря</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>Вата</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Питта</translation>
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
        <translation>Копчик</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Первый резец (правый верхний центральный)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Второй резец (правый верхний боковой)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Клык (правый верхний)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Первый премоляр (правый верхний)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Второй премоляр (правый верхний)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Первый моляр (правый верхний)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Второй моляр (правый верхний)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Третий моляр (зуб мудрости)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Первый резец (левый верхний центральный)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Первый резец (левый верхний боковой)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Клык</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Первый премоляр (левый верхний)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Второй премоляр (левый верхний)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Первый моляр (левый верхний)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Второй моляр (левый верхний)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Резец (левый нижний центральный)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Резец (левый нижний боковой)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Клык (левый нижний)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Первый премоляр (левый нижний)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Второй премоляр (левый нижний)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Первый моляр (левый нижний)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Второй моляр (левый нижний)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Резец (правый нижний центральный)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Второй резец (правый нижний боковой)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Клык (правый нижний)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Первый премоляр (правый нижний)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Второй премоляр (правый нижний)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Первый моляр (правый нижний)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Второй моляр (правый нижний)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Молочные железы, дыхательная система</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Инь сердца</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- blood circulation&lt;br /&gt;- heart rhythm&lt;br /&gt;- consciousness and sleep&lt;br /&gt;Highest activity: 11-13 h&lt;br /&gt;Lowest activity: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the seat of the mind. Imbalance shows as palpitations, chest tightness, poor sleep, restlessness and excitability, or as sadness and a lack of joy. In balance it gives warmth, clear thinking and calm joy in contact with other people.&lt;br /&gt;</source>
        <translation>Фаза: Огонь&lt;br /&gt;Управление:&lt;br /&gt;- кровообращение&lt;br /&gt;- сердечный ритм&lt;br /&gt;- сознание и сон&lt;br /&gt;Наибольшая активность: 11–13 ч&lt;br /&gt;Наименьшая активность: 23–1 ч&lt;br /&gt;&lt;!-- sep --&gt;Меридиан сердца управляет кровью и сосудами и является вместилищем разума. Дисбаланс проявляется сердцебиением, стеснением в груди, плохим сном, беспокойством и возбудимостью или грустью и отсутствием радости. В равновесии он даёт тепло, ясное мышление и спокойную радость в общении с людьми.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Инь лёгких</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>Фаза: Металл&lt;br /&gt;Управление:&lt;br /&gt;- дыхание&lt;br /&gt;- кожа и волосы на теле&lt;br /&gt;- защита от внешних воздействий&lt;br /&gt;Наибольшая активность: 3–5 ч&lt;br /&gt;Наименьшая активность: 15–17 ч&lt;br /&gt;&lt;!-- sep --&gt;Меридиан лёгких управляет дыханием и энергией, получаемой из воздуха, и распределяет защитную энергию по коже. Дисбаланс проявляется кашлем, одышкой, частыми простудами, сухостью кожи, печалью и замкнутостью. В равновесии он даёт глубокое дыхание, хорошую сопротивляемость и способность отпускать.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Инь печени</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>Фаза: Дерево&lt;br /&gt;Управление:&lt;br /&gt;- хранение крови&lt;br /&gt;- свободное течение энергии&lt;br /&gt;- сухожилия и глаза&lt;br /&gt;Наибольшая активность: 1–3 ч&lt;br /&gt;Наименьшая активность: 13–15 ч&lt;br /&gt;&lt;!-- sep --&gt;Меридиан печени поддерживает течение энергии во всём организме и хранит кровь в покое. Дисбаланс проявляется раздражительностью и гневом, головными болями, мышечным напряжением, усталостью глаз и нерегулярным пищеварением. В равновесии он даёт гибкость, планы, которые выполняются, и ровное настроение.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Инь селезёнки</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>Фаза: Земля&lt;br /&gt;Управление:&lt;br /&gt;- пищеварение и усвоение&lt;br /&gt;- мышцы и конечности&lt;br /&gt;- удержание крови в сосудах&lt;br /&gt;Наибольшая активность: 9–11 ч&lt;br /&gt;Наименьшая активность: 21–23 ч&lt;br /&gt;&lt;!-- sep --&gt;Меридиан селезёнки превращает пищу в энергию и кровь и разносит их по организму. Дисбаланс проявляется вздутием, усталостью после еды, тяжестью в конечностях, синяками и навязчивыми тревожными мыслями. В равновесии он даёт хороший аппетит, крепкие мышцы и ясный, сосредоточенный ум.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Инь почек</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>Фаза: Вода&lt;br /&gt;Управление:&lt;br /&gt;- водный баланс&lt;br /&gt;- кости, зубы и слух&lt;br /&gt;- рост и размножение&lt;br /&gt;Наибольшая активность: 17–19 ч&lt;br /&gt;Наименьшая активность: 5–7 ч&lt;br /&gt;&lt;!-- sep --&gt;Меридиан почек хранит врождённый запас энергии, из которого черпают все остальные органы. Дисбаланс проявляется слабостью поясницы и коленей, холодными ногами, звоном в ушах, частым мочеиспусканием и страхом. В равновесии он даёт выносливость, силу воли и силы, которых хватает до старости.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Инь перикарда</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>Фаза: Огонь&lt;br /&gt;Управление:&lt;br /&gt;- защита сердца&lt;br /&gt;- кровообращение&lt;br /&gt;- эмоциональные отношения&lt;br /&gt;Наибольшая активность: 19–21 ч&lt;br /&gt;Наименьшая активность: 7–9 ч&lt;br /&gt;&lt;!-- sep --&gt;Меридиан перикарда защищает сердце от внешних и внутренних потрясений и управляет близостью с другими людьми. Дисбаланс проявляется тяжестью в груди, сердцебиением при стрессе, обидами и трудностью раскрыться. В равновесии он даёт тёплые доверительные отношения и эмоциональную защищённость.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Ян тонкой кишки</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>Фаза: Огонь&lt;br /&gt;Управление:&lt;br /&gt;- отделение чистого от нечистого&lt;br /&gt;- усвоение пищи&lt;br /&gt;- ясность суждений&lt;br /&gt;Наибольшая активность: 13–15 ч&lt;br /&gt;Наименьшая активность: 1–3 ч&lt;br /&gt;&lt;!-- sep --&gt;Меридиан тонкой кишки сортирует то, что организм получает, — и пищу, и впечатления. Дисбаланс проявляется болями в животе, плохим усвоением, болями в плече и шее и трудностью понять, что важно. В равновесии он даёт здравое суждение и хорошее пищеварение.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Ян толстой кишки</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>Фаза: Металл&lt;br /&gt;Управление:&lt;br /&gt;- выведение&lt;br /&gt;- всасывание воды в толстой кишке&lt;br /&gt;- умение отпускать&lt;br /&gt;Наибольшая активность: 5–7 ч&lt;br /&gt;Наименьшая активность: 17–19 ч&lt;br /&gt;&lt;!-- sep --&gt;Меридиан толстой кишки выводит то, что организму больше не нужно. Дисбаланс проявляется запором или диареей, проблемами с кожей, зубной болью, заложенностью носа и привязанностью к прошлому. В равновесии он даёт лёгкость и готовность к новому.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Ян желчного пузыря</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>Фаза: Дерево&lt;br /&gt;Управление:&lt;br /&gt;- выделение желчи&lt;br /&gt;- принятие решений&lt;br /&gt;- боковые части тела&lt;br /&gt;Наибольшая активность: 23–1 ч&lt;br /&gt;Наименьшая активность: 11–13 ч&lt;br /&gt;&lt;!-- sep --&gt;Меридиан желчного пузыря поддерживает печень и даёт смелость принимать решения. Дисбаланс проявляется горечью во рту, плохим перевариванием жиров, мигренью в висках, болями по бокам тела и нерешительностью. В равновесии он даёт смелость и быстрые, верные решения.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Ян желудка</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>Фаза: Земля&lt;br /&gt;Управление:&lt;br /&gt;- приём и переработка пищи&lt;br /&gt;- аппетит&lt;br /&gt;- продвижение пищи вниз&lt;br /&gt;Наибольшая активность: 7–9 ч&lt;br /&gt;Наименьшая активность: 19–21 ч&lt;br /&gt;&lt;!-- sep --&gt;Меридиан желудка принимает пищу и готовит её для селезёнки. Дисбаланс проявляется изжогой, тошнотой, отрыжкой, чрезмерным или слабым аппетитом и болями по передней поверхности ног. В равновесии он даёт здоровый аппетит и ощущение сытости.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Ян тройного обогревателя</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>Фаза: Огонь&lt;br /&gt;Управление:&lt;br /&gt;- температура тела&lt;br /&gt;- водные пути&lt;br /&gt;- согласование трёх полостей тела&lt;br /&gt;Наибольшая активность: 21–23 ч&lt;br /&gt;Наименьшая активность: 9–11 ч&lt;br /&gt;&lt;!-- sep --&gt;Меридиан тройного обогревателя связывает грудную клетку, верхнюю и нижнюю части живота и поддерживает равновесие их тепла и жидкостей. Дисбаланс проявляется ощущением холода или жара в отдельных частях тела, отёками, склонностью к простудам и слабой приспособляемостью к переменам. В равновесии он даёт ровную температуру тела и хорошую приспособляемость.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Ян мочевого пузыря</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>Фаза: Вода&lt;br /&gt;Управление:&lt;br /&gt;- накопление и выведение мочи&lt;br /&gt;- спина и позвоночник&lt;br /&gt;- нервная система&lt;br /&gt;Наибольшая активность: 15–17 ч&lt;br /&gt;Наименьшая активность: 3–5 ч&lt;br /&gt;&lt;!-- sep --&gt;Меридиан мочевого пузыря проходит вдоль всей спины и затрагивает точки всех органов. Дисбаланс проявляется болями в спине, скованностью шеи, частым или болезненным мочеиспусканием, напряжением и боязливостью. В равновесии он даёт расслабленную спину, крепкие нервы и устойчивость.&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Размер страницы</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Номера страниц</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Показывать номера страниц</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Положение по вертикали</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Положение по горизонтали</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Колонтитулы</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Верхний колонтитул</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Нижний колонтитул</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1 × %2 мм (%3 × %4 дюйма)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 дюйма</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Выберите изображение</translation>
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
        <translation>Пальцы</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Анализ энергетического измерения</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(параметры)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(анализ энергетического измерения)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(пальцы)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Позвонки</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Эннеаграмма</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Инь-Ян</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органы и системы</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Пальцы и секторы</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Отметьте хотя бы один пункт</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Инь-Ян</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органы и системы</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Пальцы и секторы</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>Не удаётся преобразовать изображение в оттенки серого.</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>Нет изображения для чтения.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>Не удаётся прочитать изображение: формат или размер не распознан.</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>Изображение заявляет размер %1 × %2 пикселей; изображения больше %3 × %3 не читаются.</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>Изображение размером %1 × %2 пикселей не прочитано: вместе с уже прочитанными изображениями оно заняло бы больше %3 МиБ, допустимых для декодированных изображений одного файла.</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>Не удаётся декодировать изображение: %1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>Не удаётся открыть файл изображения: %1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>Нет изображения для записи.</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>Изображение не читается: его данные не соответствуют размеру %1 × %2 пикселей, указанному в его заголовке.</translation>
    </message>
</context>
<context>
    <name>PlotNavigator</name>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Увеличить масштаб по X</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Уменьшить масштаб по X</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Увеличить масштаб по Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Уменьшить масштаб по Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>В конец</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Список пуст</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Общие&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Имя файла&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Создан&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Изменён&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Сведения о пользователе&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Имя&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Пол&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Дата рождения&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Добавить заметку&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Введите имя</translation>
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
        <translation>Недостаточно свободного места на диске</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>Программе %1 нужно дополнительное свободное место. Освободите место на диске, удалив старые или ненужные файлы.

Свободно %2 (%3)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Файлы Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить в PDF</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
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
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Не удалось открыть «%1»</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>QVReport</name>
    <message>
        <source>List empty</source>
        <translation>Список пуст</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Выбрать…</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Стандартные</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Другие…</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Прибор подключён</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Прибор отключён</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Подключение к узлу</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Удалённое подключение установлено</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Удалённое подключение закрыто</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Ошибка подключения: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Чтение байтов… %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Запись байтов… %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Установка параметров обработки изображения…</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>Это измерение не найдено на веб-сервисе.</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>Это измерение ещё не рассчитано.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>Веб-сервису не удалось рассчитать это измерение.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>Веб-сервису не удалось рассчитать это измерение: %1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>Это измерение ещё не рассчитано, или веб-сервис занят. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>Веб-сервис отклонил загрузку. Войдите снова.</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>Веб-сервису не удалось передать это измерение (ошибка %1).</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>Веб-сервис не ответил вовремя. Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>Не удалось связаться с веб-сервисом. Проверьте подключение к интернету.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_ru.html</translation>
    </message>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_ru.html</translation>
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
        <translation>Изменение размера изображения</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Ширина изображения</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Высота изображения</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Сохранять пропорции</translation>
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
        <translation>П</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Не удаётся создать измерение на сервере, обратитесь к администратору.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Неверный логин или пароль. Повторите попытку.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Неверный пароль, повторите попытку.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Доступ запрещён.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Сервер отказался создать измерение (ошибка %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Ошибка подключения к серверу.
Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>Сервер не принял изображение пальца (ошибка %1).</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>Каждую секунду</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>Каждые 2 секунды</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>Каждые 3 секунды</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>Каждые 4 секунды</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>Каждые 5 секунд</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Каждые 10 секунд</translation>
    </message>
    <message>
        <source>Every 20 seconds</source>
        <translation>Каждые 20 секунд</translation>
    </message>
    <message>
        <source>Every 30 seconds</source>
        <translation>Каждые 30 секунд</translation>
    </message>
    <message>
        <source>Every 60 seconds</source>
        <translation>Каждые 60 секунд</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>Не удалось сохранить изображение пальца на диске: %1
Оно хранится в памяти и будет сохранено вместе со следующим изображением. Освободите место на диске.</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>Измерение завершилось до окончания подготовки (%n секунда): ничего не записано, поэтому ничего не сохранено.</numerusform>
            <numerusform>Измерение завершилось до окончания подготовки (%n секунды): ничего не записано, поэтому ничего не сохранено.</numerusform>
            <numerusform>Измерение завершилось до окончания подготовки (%n секунд): ничего не записано, поэтому ничего не сохранено.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>%1 is missing</source>
        <translation>отсутствует %1</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>его не удалось запустить</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>он завершён сигналом %1</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>он завершился с кодом %1</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Выбор прибора</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Выбрать из списка:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Тип прибора</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Имя прибора</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Выбранный прибор:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Выберите подходящий прибор</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Введите имя папки</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Выберите допустимую папку</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Крупные значки панели инструментов</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервные центры</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Цветной вид</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Простой вид</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Параметры графиков</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> пт</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Шкала</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Показывать секунды</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Показывать точки</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Основные вкладки</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Вкладки сравнения</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Цвет меток</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Цвет выделения</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>colour theme</comment>
        <translation>Тёмная</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Поделиться изображением</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Please enter email address</source>
        <translation>Введите адрес электронной почты</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Введите адрес электронной почты получателя.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Недопустимый адрес электронной почты.</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Ошибка при отправке.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Сообщение отправлено.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Сведения</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Выбрать шрифт</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>Малый редактор</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>Музыка чакр</translation>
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
        <translation>Образ жизни</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Верхние</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Нижние</translation>
    </message>
</context>
<context>
    <name>TimeSeriesWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Изменить метки</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Печатать всё</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Сохранить выделенное</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Сохранить выделенное в новый файл</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Печатать выделенное</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>Выделенные значения не могут заменить измерение, из которого они взяты. Выберите другой файл.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Вырезать выделенное?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Файл изменён.
Сохранить изменения?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Physical cycle</source>
        <translation>Физический цикл</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Эмоциональный цикл</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Интеллектуальный цикл</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Автомасштаб</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Стресс</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмы</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Настройка прибора</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>Не удалось запустить программу обновления %1: %2. Lumivex продолжает работу.</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Не загружено</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Загружено</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Загрузка…</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Офлайн-измерения</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Ошибка загрузки файла %1</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Неверный логин или пароль. Повторите попытку.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Неверный пароль, повторите попытку.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Данные измерения неверны, расчёт невозможен.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Доступ запрещён.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Ошибка подключения к серверу. Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Удалить измерение?</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Environment</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Полное измерение</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Один палец</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Измерение стресса</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Режим напряжения</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Снимки</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Анализ энергетического измерения</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Позвонки</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Общий</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Invalid video file name, frame rate or frame size</source>
        <translation>Недопустимое имя видеофайла, частота кадров или размер кадра</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>Не удалось подготовить видеофайл %1</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>%1 не является читаемым видео</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Всего файлов 100 / Размер 400 МБ / Свободно 10 ГБ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Экспортировать кадры</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Подождите, идёт экспорт кадров</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Всего файлов: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Свободно: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Выберите папку для сохранения видео</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>Эти видео не сохранены (возможно, файл с таким именем уже существует):
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Ошибка экспорта кадров из файла «%1»</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Удалить файл?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>Не удалось удалить эти видео:
%1</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>Файлы %1 (*.lvd);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>Сохранить измерение под другим именем</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Просмотр пальца</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Показать секторы</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Показать контуры</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Размеры эллипса</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Радиус внутреннего круга</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Площадь (К)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия (К), ×10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Средняя интенсивность свечения</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Внутренний шум</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Внутренний шум, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Длина внутреннего контура</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Радиус внутреннего контура</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Длина внешнего контура</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Радиус внешнего контура</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Коэффициент энтропии</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Коэффициент формы</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Параметры спектра</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Максимальная интенсивность</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Минимальная интенсивность:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Средняя интенсивность:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Пиковая интенсивность:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Положение гистограммы</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Интенсивность:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Число пикселей:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Уровень чёрного</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Энергия разряда</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Уровень мощности</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Опережение</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Изолиния</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Сведения о приборе</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Все секторы</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>палец</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Сохранить изображение пальца</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Изображение целиком</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Площадь&lt;/b&gt; — количество квантов света, созданных объектом, в компьютерных единицах (пикселях).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Площадь (К)&lt;/b&gt; — отношение площади свечения LUMIVEX-граммы к площади свечения калибровочного цилиндра (для сектора или изображения целиком).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Нормированная площадь &lt;/b&gt;— отношение площади LUMIVEX-граммы к площади внутреннего овала.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Интенсивность&lt;/b&gt; — усреднённая энергия светового излучения в компьютерных единицах.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Внутренний шум&lt;/b&gt; — количество света внутри внутреннего контура LUMIVEX-граммы — характеристика активности организма.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Энергия&lt;/b&gt; — энергия света в 10&lt;sup&gt;-2&lt;/sup&gt; Дж.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Энергия (К)&lt;/b&gt; — энергия с поправкой на угловой размер секторов.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;КЭ (коэффициент энтропии)&lt;/b&gt; — отношение внешнего контура LUMIVEX-граммы к внутреннему.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;КФ (коэффициент формы)&lt;/b&gt; — рассчитывается по формуле КФ = aL&lt;sup&gt;2&lt;/sup&gt;/S, где L — длина внешнего контура LUMIVEX-граммы, а S — площадь LUMIVEX-граммы.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Нормы рассчитанных параметров для сектора или изображения целиком.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Энергия (К)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Очень низкий</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Повышенный</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Просмотр журналов</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Введите текст для поиска…</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Искать вперёд</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Искать назад</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Слова целиком</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>The log file %1 could not be emptied.</source>
        <translation>Не удалось очистить файл журнала %1.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>Не удалось загрузить окна программы (модуль %1 рядом с программой): %2</translation>
    </message>
</context>
<context>
    <name>XlsxWriterLibrary</name>
    <message>
        <source>XLSX tables</source>
        <translation>Таблицы XLSX</translation>
    </message>
</context>
<context>
    <name>YinYangWidgetPrivate</name>
    <message>
        <source>Yang</source>
        <translation>Ян</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Инь</translation>
    </message>
</context>
<context>
    <name>ZovEmulator</name>
    <message>
        <source>Battery</source>
        <translation>Аккумулятор</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Вентилятор включён</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Тайм-аут вентилятора</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Мощность</translation>
    </message>
</context>
<context>
    <name>ZovLumivex</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Уровень чёрного [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Усиление [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Энергия разряда [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Частота, ×100 Гц</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Уровень мощности [0..100]</translation>
    </message>
</context>
<context>
    <name>ZovLumivex3</name>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Тип прибора</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Уровень мощности</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Опережение</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Уровень чёрного</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Аккумулятор</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Кабель</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Вентилятор включён</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Тайм-аут вентилятора</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Левая обрезка</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Добавить человека</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Изменить данные человека</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Введите имя</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>Укажите дату рождения полностью (день, месяц и год) или оставьте её пустой</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>Дата рождения не может быть в будущем</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>Имя может содержать не более %1 символов</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>Заметка может содержать не более %1 символов</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Удалить метку?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>Дж</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Изменить метку</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Введите название</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Проверьте, что пальцы «%1» и «%2» прижаты с одинаковой силой и расположены правильно: размеры изображений слишком различаются.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Проверьте нажим и правильность положения пальцев на электроде (%1). Размер вписанного эллипса большого пальца не должен быть меньше, чем у остальных пальцев.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Проверьте нажим и правильность положения указательного, среднего и безымянного пальцев на электроде (%1). Размеры вписанных эллипсов должны быть почти одинаковыми.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Проверьте нажим и правильность положения пальцев на электроде (%1). Размер вписанного эллипса мизинца не должен быть больше, чем у остальных пальцев.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>слева и справа</translation>
    </message>
    <message>
        <source>left</source>
        <translation>слева</translation>
    </message>
    <message>
        <source>right</source>
        <translation>справа</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Проверьте вертикальное положение синей линии у следующих пальцев: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Часть свечения пальца обрезана! Переместите следующие пальцы ближе к центру кадра: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Проверьте, что оба пальца расположены правильно: размеры изображений слишком различаются.</translation>
    </message>
</context>
</TS>
