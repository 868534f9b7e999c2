<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>أدخل العلامة</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>العلامة</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> ساعة</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> دقيقة</translation>
    </message>
    <message>
        <source> second</source>
        <translation> ثانية</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>تعديل العلامة</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>أدخل الاسم</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Energy L</source>
        <translation>الطاقة (يسار)</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>الطاقة (يمين)</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>عامل الشكل (يسار)</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>عامل الشكل (يمين)</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>الإجهاد</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>هيمنة الطاقة يسارًا</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>هيمنة الطاقة يمينًا</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>المرونة</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>احتياطي الطاقة</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>التوازن الودي/اللاودي</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>عدد الأعضاء المختلّة التوازن يسارًا</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>عدد الأعضاء المختلّة التوازن يمينًا</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>دون الطبيعي</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>فوق الطبيعي</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>متزايد</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>مرتفع جدًا</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>مفرط</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>منخفض جدًا</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>دون الطبيعي</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>دون الطبيعي</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>طبيعي</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشا</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>دون الطبيعي</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>فوق الطبيعي</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>مرتفع</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>عرض معلومات التصحيح</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>يوم</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>شهر</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>سنة</translation>
    </message>
</context>
<context>
    <name>AreaStatistics</name>
    <message>
        <source>Begin</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>تفاصيل عرض الطاقة</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>متوسط شدة التوهّج</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>مرّر المؤشر فوق كل صورة من صور عرض الطاقة لاختيار عضو أو جهاز لعرضه.</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1، صورة ملوّنة</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1، صورة بالأبيض والأسود</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>العرض من اليسار</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>العرض من الأمام</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>العرض من اليمين</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>مجال الطاقة</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>عرض متوازن</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>قبل - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>بعد - %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>مرّر المؤشر فوق كل شاكرا لعرض وصفها</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>حفظ مجال الطاقة</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(مجال الطاقة)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(الشاكرات)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>مقارنة المجالات</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>جميع الأجهزة</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>الدورة الجسدية</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>الدورة العاطفية</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>الدورة الذهنية</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>الإيقاعات الحيوية</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>العرض من</translation>
    </message>
    <message>
        <source>to</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>محرّر النصوص البرمجية</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>المُخرَجات</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>اكتب للبحث عن معلمة…</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>تشغيل الكل</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>تصدير صور الأصابع</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>تم تعديل المستند.
هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>فتح نص برمجي</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>نصوص برمجية (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>حفظ النص البرمجي</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>أُوقف النص البرمجي: استغرق تشغيله أكثر من %1 ث.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>استثناء غير معالَج في السطر %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;النتائج لـ %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>اختر مجلدًا لحفظ الصور</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>تعذّرت كتابة الصور:
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[عدد الفقرات المحذوفة من المخرجات: %n]</numerusform>
            <numerusform>[عدد الفقرات المحذوفة من المخرجات: %n]</numerusform>
            <numerusform>[عدد الفقرات المحذوفة من المخرجات: %n]</numerusform>
            <numerusform>[عدد الفقرات المحذوفة من المخرجات: %n]</numerusform>
            <numerusform>[عدد الفقرات المحذوفة من المخرجات: %n]</numerusform>
            <numerusform>[عدد الفقرات المحذوفة من المخرجات: %n]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>تعذّر تشغيل محرّك النصوص البرمجية: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>استثناء غير معالَج: %1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>أُوقف النص البرمجي.</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>أُنهي النص البرمجي: احتاج إلى أكثر من %1 ميبيبايت من الذاكرة المسموح بها لمحرّك النصوص البرمجية (الإعداد «calcscript/memoryLimit»).</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>تعطّل محرّك النصوص البرمجية: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>عدد نوافذ الصور التي لم تُفتح: %n؛ يفتح التشغيل الواحد %1 على الأكثر.</numerusform>
            <numerusform>عدد نوافذ الصور التي لم تُفتح: %n؛ يفتح التشغيل الواحد %1 على الأكثر.</numerusform>
            <numerusform>عدد نوافذ الصور التي لم تُفتح: %n؛ يفتح التشغيل الواحد %1 على الأكثر.</numerusform>
            <numerusform>عدد نوافذ الصور التي لم تُفتح: %n؛ يفتح التشغيل الواحد %1 على الأكثر.</numerusform>
            <numerusform>عدد نوافذ الصور التي لم تُفتح: %n؛ يفتح التشغيل الواحد %1 على الأكثر.</numerusform>
            <numerusform>عدد نوافذ الصور التي لم تُفتح: %n؛ يفتح التشغيل الواحد %1 على الأكثر.</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>انتهى محرّك النصوص البرمجية مع النص البرمجي: ضاع ما احتفظت به عمليات التشغيل السابقة.</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>فشلت المعايرة. تحقّق من توصيل كبل المعايرة وحاول مرة أخرى. إذا استمرت المشكلة، فاتصل بالممثل المحلي.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>تتعذّر معايرة الجهاز.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>حدث خطأ في حساب البيانات. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>موضع الأسطوانة التيتانيوم غير صحيح.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>حجم الصورة</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>أبعاد القطع الناقص</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>نصف قطر الدائرة الداخلية</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>المساحة المعيارية</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>الطاقة، 10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>متوسط شدة التوهّج</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>الضجيج الداخلي</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>الضجيج الداخلي، %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>طول المحيط الداخلي</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>نصف قطر المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>طول المحيط الخارجي</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>نصف قطر المحيط الخارجي</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>معامل الإنتروبيا</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>معامل الشكل</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>الشدة القصوى</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>الشدة الدنيا:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>متوسط الشدة:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>شدة الذروة:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>عرض الطيف:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>موضع المدرّج التكراري</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>الشدة:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>عدد البكسلات:</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>نصف قطر منطقة التحليل</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>معلمات الطيف</translation>
    </message>
    <message>
        <source>Capture settings</source>
        <translation>إعدادات الالتقاط</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>عرض الصورة الأصلية</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>موضع القطع الناقص</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>الطيف</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>عرض القطاعات</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>إعادة تعيين موضع القطع الناقص</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>عرض المحيطات</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>التقاط صورة</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>معلمات الجهاز</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>ديناميكي</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>تسجيل فيديو</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>لا توجد بطاقة تطابق «%1».</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>لا توجد بطاقة تحمل العلامات المختارة.</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>قائمة البطاقات</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>إضافة بطاقة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>العلامة</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>التصفية حسب العلامة</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>لصق القياس</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>اكتب للبحث…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>هل تريد حذف المستخدم &lt;b&gt;%1&lt;/b&gt;؟</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>الاستنتاجات</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>العلامة</translation>
    </message>
    <message>
        <source>M</source>
        <translation>ذ</translation>
    </message>
    <message>
        <source>F</source>
        <translation>أ</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>رقم الشاكرا</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>اسم الشاكرا</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>اسم المركز</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>الإسقاط على المستوى الجسدي</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>كلمات مفتاحية</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>العنصر</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>الشعور المتحكَّم فيه</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>الجوانب النفسية</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>الجوانب الجسدية</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>المظاهر الوظيفية</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>أثر العمل مع الشاكرا</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>لون بديل</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>الانتظام</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>مولادهارا</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>مركز الجهاز العصبي 1</translation>
    </message>
    <message>
        <source>red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>نهاية العمود الفقري بين الشرج والأعضاء التناسلية، منطقة العجان</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>القوة الحيوية، القدرة، التحمّل</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>الأرض</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>طاقة الأرض</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>حاسة الشم</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>غريزة البقاء، الشعور بالأمان، التجذّر، الصبر، الثقة بالحياة</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>العمود الفقري، العظام، الساقان والقدمان، الأمعاء الغليظة، المستقيم، الكليتان</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>يمدّ الجسم بالطاقة الحيوية، ويدعم التحمّل والمناعة وقوة العظام والتخلص من الفضلات</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>يعزّز الشعور بالاستقرار والأمان، ويرفع التحمّل البدني، ويساعد على الحفاظ على الهدوء تحت الضغط</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>الغدد الكظرية، الكليتان، المستقيم، الأمعاء الغليظة، العمود الفقري، الأطراف السفلية والهيكل العظمي كله</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>الخوف، انعدام الأمان، نقص الطاقة، الشعور بالاقتلاع</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>الجشع، العناد، التعلّق بالأشياء المادية</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>سفادهيشثانا</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>مركز الجهاز العصبي 2</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>على بُعد 4-6 سم تحت السرة، بمستوى عظم العانة</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>الجاذبية، الإبداع المادي</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>الماء</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>طاقة الحياة</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>التذوّق</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>العواطف، الحسّية، الإبداع، بهجة الحياة، القدرة على تقبّل التغيير والمتعة</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>الأعضاء التناسلية، المثانة، الكليتان، اللمف</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>ينظّم سوائل الجسم والتكاثر والطاقة الجنسية</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>يفتح الطريق إلى العواطف والدوافع الإبداعية، ويزيد الجاذبية، ويساعد على الاستمتاع بالحياة دون شعور بالذنب</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>الجهاز التناسلي، المثانة البولية، الكليتان، الجهاز اللمفاوي، توازن سوائل الجسم</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>البرود العاطفي، الشعور بالذنب، فقدان الرغبة</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>الاتكالية العاطفية، القلق، الإفراط في الملذّات</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>مانيبورا</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>مركز الجهاز العصبي 3</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>على بُعد 5-7 سم فوق السرة، الضفيرة الشمسية</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>الإرادة، المثابرة، القوة، العزم</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>النار</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>الأخلاق</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>البصر</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>قوة الإرادة، تقدير الذات، القوة الشخصية، الطموح، الانضباط الذاتي، المسؤولية</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>المعدة، الكبد، المرارة، البنكرياس، الطحال، الأمعاء الدقيقة</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>يتحكّم في الهضم والأيض، ويوزّع الطاقة في الجسم، ويحافظ على ثبات حرارة الجسم</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>ينمّي الثقة والعزيمة، ويسهّل وضع الأهداف وبلوغها، وقول «لا» عند الحاجة، والفعل بدل الانتظار؛ كما يدعم الهضم وثبات الوزن والقوة الداخلية التي تتيح للإنسان الثبات على مساره تحت ضغط الآخرين</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>المعدة، الكبد، المرارة، البنكرياس، الطحال، الأمعاء الدقيقة، الجهاز الهضمي كله</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>تدنّي تقدير الذات، التردّد، الاعتماد على آراء الآخرين</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>الحاجة إلى السيطرة، الغضب، الكمالية، الإفراط في العمل</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>أناهاتا</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>مركز الجهاز العصبي 4</translation>
    </message>
    <message>
        <source>green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>وسط الصدر</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>الحب، اللطف، الرحمة، الانسجام</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>الهواء</translation>
    </message>
    <message>
        <source>love</source>
        <translation>الحب</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>أعضاء اللمس</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>الحب، الرحمة، التسامح، تقبّل الذات والآخرين، التوازن العاطفي</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>القلب، الرئتان، الغدة الزعترية، الجهاز الدوري، الثدي، الذراعان واليدان، أعلى الظهر، الكتفان</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>يتحكّم في القلب والدورة الدموية والتنفس والدفاع المناعي، ويربط الشاكرات السفلى بالعليا لتعمل في توازن</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>يفتح القلب للآخرين، ويساعد على مسامحة الجراح القديمة وتقبّل الذات كما هي؛ فتصبح العلاقات أدفأ وأصدق، وتفقد الوحدة والغيرة سطوتهما، ويشعر الإنسان بأنه جزء من العالم من حوله؛ وعلى المستوى الجسدي يسهّل التنفس، ويهدّئ إيقاع القلب، ويدعم جهاز المناعة والدورة الدموية</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>الوحدة، الخوف من الأذى، العجز عن تقبّل الحب</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>الغيرة، الحب التملّكي، التضحية بالذات من أجل الآخرين</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>فيشودا</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>مركز الجهاز العصبي 5</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>لازوردي</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>قاعدة العنق، الغدة الزعترية</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>الإبداع، الانسجام، رباطة الجأش، تحقيق الذات</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>الأثير</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>الإبداع</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>السمع</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>التعبير عن الذات، التواصل، الصدق، الكلام المبدع، القدرة على الإصغاء</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>الحلق، الغدة الدرقية، الحبال الصوتية، العنق، الفم، الأذنان</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>يتحكّم في الكلام والسمع والغدة الدرقية ومعدّل الأيض والمجاري التنفسية العليا والقدرة على التعبير عن الأفكار والمشاعر</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>يحرّر الصوت، ويساعد على قول الحقيقة بهدوء وأن يسمعك الآخرون ويفهموك</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>الغدة الدرقية والغدد جارات الدرقية، الحلق، الحنجرة، العنق، الأذنان، المجاري التنفسية العليا</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>الخجل، صعوبة الكلام، الخوف من الحكم</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>الثرثرة، التكبّر، عدم الإصغاء للآخرين</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>أجنا</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>مركز الجهاز العصبي 6</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>مركز الدماغ، الغدة الصنوبرية</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>الحكمة، الإرادة</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>النور</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>العقل، الحدس</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>الحدس</translation>
    </message>
    <message>
        <source>intuition, imagination, insight, clarity of thought, memory, concentration and wisdom</source>
        <translation>الحدس، الخيال، البصيرة، صفاء التفكير، الذاكرة، التركيز والحكمة</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>الدماغ، العينان، الغدة النخامية والغدة الصنوبرية، الجهاز العصبي</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>يتحكّم في التفكير والذاكرة والتركيز والبصر والتنظيم الهرموني عبر الغدة النخامية؛ ويتيح للإنسان رؤية الروابط بين الأحداث وتوقّع مسارها واتخاذ القرارات في الوقت المناسب</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>يشحذ الانتباه والذاكرة، وينمّي الحدس والخيال، ويساعد على رؤية الموقف ككل؛ فتصبح الأفكار أوضح والنوم أعمق، وتُتّخذ القرارات بتردّد أقل</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>الدماغ، العينان، الأنف، الغدة النخامية والغدة الصنوبرية، الجهاز الهرموني والتنظيم المركزي للنوم واليقظة</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>التشوّش، ضعف الذاكرة، قلة الخيال</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>العيش في الأوهام، الصداع، الإفراط في التفكير</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>ساهاسرارا</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>مركز الجهاز العصبي 7</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>قمة الرأس</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>الإدراك الكوني، الوعي الأعلى، الوحدة</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>الإرادة، الوعي، الإبداع</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>العقل الجمعي</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>الروحانية، الشعور بالوحدة مع الكل، الوعي الأعلى، السلام الداخلي، معنى الحياة</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>قشرة الدماغ، الجهاز العصبي المركزي، الغدة الصنوبرية، الجلد</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>يربط الإنسان بالكل، ويمنحه الإحساس بالمعنى والغاية، وينظّم إيقاعات الجسم عبر الغدة الصنوبرية، وينسّق عمل جميع المراكز الأخرى والجهاز العصبي</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>يجلب السلام الداخلي والشعور بالانتماء إلى شيء أعظم؛ فيجد الإنسان معنى فيما يفعل، وتفقد الهموم قبضتها، وتُجمع طاقة جميع الشاكرات الأخرى وتُوجَّه نحو النمو والإبداع</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>قشرة الدماغ، الجهاز العصبي المركزي والطرفي، الغدة الصنوبرية، الجلد، الإيقاعات اليومية للنوم والنشاط وتنسيق الجسم ككل</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>اللامبالاة، فقدان المعنى، العزلة</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>الانفصال عن الحياة اليومية، الغرور الروحي</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>مراكز الجهاز العصبي الذاتي</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>الأعضاء والأجهزة الخاضعة للتحكّم:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>الجوانب النفسية:</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>المقاربة النفسية الجسدية</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>يعرض برنامج Lumivex طاقة الجسم في صورة سبعة مراكز موزّعة على طول العمود الفقري، هي شاكرات الطب الأيورفيدي. وتختلف قطاعات الشاكرات عن قطاعات الأصابع المستخدمة للأعضاء والأجهزة: فكل شاكرا تجمع قطاعات عدة أصابع تنسبها إليها التقاليد الأيورفيدية.</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>يدلّ حجم المركز على طاقة قطاعاته. وتوازن المركز هو الفرق بين اليد اليسرى واليد اليمنى: فالمركز المنزاح إلى جانب ما يتلقّى طاقة أكبر من تلك اليد.</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>تُبيّن الممرات المحيطة بالمحور مدى انحراف المركز عن المعيار: ففي الممر الرمادي أو الأخضر يكون الانحراف طبيعيًا، وفي الممر الأصفر متوسطًا، وفي الممر الأحمر مرتفعًا.</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>يشير الانحراف نحو الجانب الأيسر من الصورة إلى الانطواء، أي توجّه طاقة المركز إلى الداخل؛ ويشير الانحراف نحو الجانب الأيمن إلى الانفتاح، أي التعبير عنها إلى الخارج. ويرد أدناه وصف الحالتين القصويين لكل شاكرا.</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>الشاكرا %1 (%2)</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>انطواء شديد:</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>انفتاح شديد:</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>خطأ: تعذّر بدء تغيير طبقة الصوت.</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>خطأ: تعذّر الوصول إلى دفق الإدخال للقراءة</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>يستخدم ملف الإدخال ترميزًا غير مدعوم.</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>خطأ: العيّنة الصوتية أطول من أربع دقائق.</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>خطأ: لا يحتوي الملف «%1» على أي صوت.</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>خطأ: تعذّر الوصول إلى دفق ملف الإخراج.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>خطأ: تعذّر فتح الملف «%1» للكتابة.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>خطأ: تعذّر فتح الملف «%1» للقراءة.</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>خطأ أثناء الكتابة في ملف WAV.</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
لا تُدعم إلا ملفات WAV ذات 8 أو 16 بت لكل عيّنة. تعذّر فتح ملف WAV بتنسيق %1 بت لكل عيّنة. </translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>ملف الإدخال تالف أو ليس ملف WAV</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>خطأ: ‏WavInFile::read(char*, int) لا تعمل إلا مع عيّنات 8 بت.</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>خطأ: ‏WavOutFile::write(const char*, int) لا تقبل إلا عيّنات 8 بت.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>الانتظام</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>عدم التناظر</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>الانتظام</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>متوسط الطاقة</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>معلومات المركز العصبي</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>معلومات الشاكرا</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>الانتظام</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>العمل</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>نحو الآخرين</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>الحياة الاجتماعية</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>منفتح</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>المنزل</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>نحو الذات</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>المشاعر الداخلية</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>منطوٍ</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>ديناميكية الشاكرات</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>عدم تناظر الشاكرا %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>عرض الصورة الأصلية</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>بمقارنة ثلاثة قياسات متتالية تحصل على معلومات إضافية مع تحليل للحالة النفسية العاطفية.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>هل تريد الإزالة من المقارنة؟</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>تاريخ الإنشاء (المدة)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Very low</source>
        <translation>منخفض جدًا</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>مرتفع جدًا</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>التقرير</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>الرسوم البيانية</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>المخططات</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>السحابة</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>الخصائص العصبية الديناميكية</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>مجال الطاقة</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشا</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>الإنياغرام</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>التوازن</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>مخطط الطاقة</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>مخطط المساحة</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>الأصابع</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>المنحنيات</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>الديناميكية العصبية</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>الأعلى</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>عرض ملوّن</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>المراكز العصبية</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>الطاقة يسارًا</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>الطاقة أمامًا</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>الطاقة يمينًا</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>انتظام الشاكرات</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>انتظام المراكز العصبية</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>مقارنة %1 - الرسوم البيانية</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>مقارنة %1 - المخططات</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>مقارنة %1 - السحابة</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>مقارنة %1 - الإحصاءات</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>مقارنة %1</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>مقارنة مجال الطاقة</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>مقارنة المخطط</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>التوازن %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>مقارنة المجالات</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>مقارنة المعلمات</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>جارٍ التحميل… (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>إصبع</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>احتياطي الطاقة</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>عدم عرض هذه الرسالة مرة أخرى</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>حفظ بتنسيق PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>يتعذّر فتح الملف: %1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>لا يحتوي الملف على أي قياس.</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>لا يحتوي الملف على معلومات القياس.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>تعذّرت قراءة %n صورة من الملف:</numerusform>
            <numerusform>تعذّرت قراءة %n صورة من الملف:</numerusform>
            <numerusform>تعذّرت قراءة %n صورتين من الملف:</numerusform>
            <numerusform>تعذّرت قراءة %n صور من الملف:</numerusform>
            <numerusform>تعذّرت قراءة %n صورة من الملف:</numerusform>
            <numerusform>تعذّرت قراءة %n صورة من الملف:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>و%n أخرى.</numerusform>
            <numerusform>و%n أخرى.</numerusform>
            <numerusform>و%n أخريان.</numerusform>
            <numerusform>و%n أخرى.</numerusform>
            <numerusform>و%n أخرى.</numerusform>
            <numerusform>و%n أخرى.</numerusform>
        </translation>
    </message>
    <message>
        <source>M</source>
        <translation>ذ</translation>
    </message>
    <message>
        <source>F</source>
        <translation>أ</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>مجال الطاقة</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>الإنياغرام</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشا</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>انحراف الطاقة</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>الفقرات</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>التوازن</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>الأسنان</translation>
    </message>
    <message>
        <source>#%1 %2</source>
        <translation>رقم %1 %2</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>يين يانغ</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>يين</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>يانغ</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>الأعضاء والأجهزة</translation>
    </message>
    <message>
        <source>System</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>العضو</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>الإصبع</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>الأصابع والقطاعات</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>القطاع</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>حجم الملف %1 بايت؛ لا تُفتح الملفات التي يزيد حجمها على %2 بايت (data/maxFileSize).</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>يوم</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>شهر</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>سنة</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>تصفية حسب التاريخ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Device config</source>
        <translation>تهيئة الجهاز</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>الطيف</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>خط التساوي</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>فحص الجودة</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>صورة غير مُرشَّحة</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>عرض الصورة الأصلية</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>عرض المحيطات</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>عرض مركز الصورة</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>مركز الصورة (X، Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>حجم الصورة</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>أبعاد القطع الناقص</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>نصف قطر الدائرة الداخلية</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>المساحة المعيارية</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>الطاقة، 10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>متوسط شدة التوهّج</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>طول المحيط الداخلي</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>نصف قطر المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>طول المحيط الخارجي</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>نصف قطر المحيط الخارجي</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>معامل الإنتروبيا</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>معامل الشكل</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>طاقة القطاع العلوي، 10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>طاقة القطاع السفلي، 10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>طاقة القطاع الأيسر، 10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>طاقة القطاع الأيمن، 10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>الفرق بين الأعلى والأسفل، %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>الفرق بين اليسار واليمين، %</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>معلمات الطيف</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>الشدة القصوى</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>الشدة الدنيا:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>متوسط الشدة:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>شدة الذروة:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>عرض الطيف:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>موضع المدرّج التكراري</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>الشدة:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>عدد البكسلات:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>عرض الطيف المُرشَّح</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>القطع الناقص الداخلي</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>توازن الطاقة</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>التحكّم في الشحن</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>جارٍ الاتصال… يُرجى الانتظار.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>مرشّح الضجيج</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>قياس</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>التقاط صورة</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>قراءة المعلمات</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>سلسلة التقاط</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>عدد الصور</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> ثانية</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>معلمات الجهاز</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>قيد التنفيذ…</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>لا توجد صورة</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>أخرِج القطعة الأسطوانية المعدنية، وهوِّ المنطقة المحيطة بالقطب الزجاجي، ثم أعِد القطعة الأسطوانية المعدنية إلى مكانها.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانيتين</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثوانٍ</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>ناجح</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>نصف القطر الداخلي غير صحيح: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>توازن الطاقة بين الجزأين العلوي والسفلي من الصورة غير صحيح %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>توازن الطاقة بين الجزأين الأيسر والأيمن من الصورة غير صحيح %1% (%2/%3)</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>تم تعيين قيمة جديدة: %1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>المعلمات غير موجودة</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>نجح فحص الجودة.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>يُرجى إيقاف فحص الجودة.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>جارٍ تحميل معلومات الجهاز…</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>خطأ في تحميل البيانات</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>تاريخ التشغيل الأول</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>تاريخ آخر التقاط</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>تاريخ آخر معايرة</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>إجمالي عدد القياسات</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>إجمالي عدد اللقطات</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>تطبيق التغييرات</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>الإعدادات المسبقة</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>استعادة القيم الافتراضية</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>مخصّص</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>أدخل الاسم</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>يوجد إعداد مسبق بهذا الاسم بالفعل.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>هل تريد حذف الإعداد المسبق؟</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>العين اليمنى</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>الأذن اليمنى، الأنف، الجيب الفكي</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>الفك، الأسنان في الجانب الأيمن</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>الغدة الدرقية، الحلق، الحنجرة، القصبة الهوائية</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>الفك، الأسنان في الجانب الأيسر</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>الأذن اليسرى، الأنف، الجيب الفكي</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>العين اليسرى</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>المنطقة الدماغية (القشرة)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>العمود الفقري - المنطقة العنقية</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>العمود الفقري - المنطقة الصدرية</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>العمود الفقري - المنطقة القطنية</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>العجز، البروستاتا</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>العجز</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>العصعص، منطقة الحوض الصغير، البروستاتا</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>العصعص، منطقة الحوض الصغير</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>الأعور</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>الزائدة الدودية</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>القولون الصاعد</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>القولون المستعرض</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>المنطقة الصدرية، الجهاز التنفسي</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>الجهاز المناعي</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>المرارة</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>الكبد</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>الكلية اليمنى</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>الجهاز القلبي الوعائي</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>المنطقة الدماغية (الأوعية)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>الغدة النخامية</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>الغدة الدرقية</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>البنكرياس</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>الغدة الكظرية</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>الجهاز البولي التناسلي</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>الطحال</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>الجهاز العصبي</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>الوطاء (تحت المهاد)</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>الغدة الصنوبرية</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>الاثنا عشر</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>اللفائفي</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>الجهاز التنفسي</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>الغدد الثديية، الجهاز التنفسي</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>القلب</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>الأوعية التاجية</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>القولون النازل</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>القولون السيني</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>المستقيم، البروستاتا</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>المستقيم</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>الكلية اليسرى</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>منطقة البطن</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>الجزء الأيسر من القلب</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>الصائم</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>الجزء الأيمن من القلب</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>عرض التسميات</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>عرض العنوان</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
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
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>ترتبط بالعناصر</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>تتحكّم في</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>ترتبط بالأعضاء التالية</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>قد تشمل علامات اختلال التوازن</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>لاستعادة التوازن يوصي الأيورفيدا بـ</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>انحراف الطاقة</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>فاتا</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>الهواء والأثير (الفضاء)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>الحركة، بما فيها التنفس والدورة الدموية والنبضات العصبية</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>القولون، الدماغ، الفخذان، العظام، الكلية، المثانة البولية، البنكرياس</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>القلق، جفاف الجلد، الإمساك، النوم المضطرب</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>الأطعمة الدافئة والرطبة والمُثبِّتة، وروتين يومي منتظم، وتدليك بالزيت، وقسط كافٍ من الراحة</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>بيتا</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>النار والماء</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>الهضم والأيض وإنتاج الطاقة</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>الأمعاء الدقيقة، الكبد، الطحال، المرارة، الكلية، القلب، البنكرياس</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>سرعة الانفعال، الالتهابات، حرقة المعدة، فرط الحرارة</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>الأطعمة المبرِّدة مثل الفواكه الحلوة والخضراوات الورقية، والاعتدال في العمل، وقضاء الوقت في الطبيعة، والتمارين الهادئة</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>كافا</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>الأرض والماء</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>البنية والترطيب في الجسم</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>المعدة، الرئتان، التامور، المسخّن الثلاثي، المثانة البولية، البنكرياس</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>الخمول، زيادة الوزن، الاحتقان، التعلّق، بطء الهضم</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>الأطعمة الخفيفة والدافئة والمتبّلة، والتمارين النشطة المنتظمة، والتنويع، والاستيقاظ المبكر</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>يعرف الأيورفيدا ثلاث طاقات أساسية، هي الدوشا، تتحكّم في الوظائف الفسيولوجية والنفسية للجسم: فاتا وبيتا وكافا. ولكل إنسان مزيج فريد منها يتحدّد عند الولادة، يسمّيه الأيورفيدا البنية أو «براكريتي». وهو يحدّد بنية الجسم والأيض والمزاج. وتُخرج أنماط الحياة والغذاء والفصول والعمر والإجهاد الدوشا عن هذا التوازن الطبيعي، ويرى الأيورفيدا في هذا الاختلال جذر معظم المشكلات الصحية. وتُبيّن القيم أدناه مدى انحراف كل دوشا عن حالتها المتوازنة.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>انحراف الطاقة</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>معلومات الدوشا</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>تعذّر حفظ الملف المُنزَّل على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>انقطع تنزيل هذا القياس. تحقّق من الاتصال بالإنترنت وحاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>تحرير المستند</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>غامق</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>تسطير</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>محاذاة إلى اليسار</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>توسيط</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>محاذاة إلى اليمين</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>ضبط</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>لون الخط</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>إدراج صورة</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>إعداد الصفحة</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>طباعة المستند</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>لا يوجد مجلد لكتابة المستند فيه.</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>تحرير الصورة</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>لون التعبئة</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>تحرير صورة الإصبع</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>حجم الفرشاة</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>تحرير القطع الناقص</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>إعادة تعيين القطع الناقص</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>تحرير قياس غير متصل</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Very low</source>
        <translation>منخفض جدًا</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>طبيعي</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>مرتفع جدًا</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>العضو</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>J</source>
        <translation>جول</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>right</source>
        <translation>يمين</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>الانتظام</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS يسار</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS يمين</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>مخطط الطاقة</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Recommendations</source>
        <translation>التوصيات</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>احتياطي الطاقة</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>طبيعي</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>التوازن</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>مستوى الطاقة: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>الأعضاء</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>السن</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>خطوط الطاقة</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>الفقرات</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Prepared by the Lumivex wellness team&lt;/i&gt;</source>
        <translation>استنتاجات وتوصيات حول نمط الحياة&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;أعدّه فريق Lumivex للعافية&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>تحتاج المجالات التالية من حياتك إلى تصحيح:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>نمط حياتك مثالي! كيف فعلت ذلك؟ شارك أسرارك مع الآخرين.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>نمط حياتك شبه مثالي. لقد أُعجبنا كثيرًا!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>نمط حياتك طبيعي، لكن هناك مجال للتحسين. يمكنك أن تكون أفضل.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>نمط حياتك عادي، لكن يمكنك أن تكون أفضل!</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>الإجهاد</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as short or broken sleep, irregular meals, too little movement and lasting strain. Small, steady changes usually bring it back.</source>
        <translation>كثيرًا ما يعود انخفاض الطاقة إلى عوامل في نمط الحياة مثل النوم القصير أو المتقطّع، والوجبات غير المنتظمة، وقلة الحركة، والضغط المستمر. وعادةً ما تعيدها تغييرات صغيرة ومنتظمة.</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>امنح الأولوية للنوم الجيد: من سبع إلى تسع ساعات في أوقات منتظمة.</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>حافظ على ترطيب جسمك بشرب كمية كافية من الماء طوال اليوم.</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>تناول غذاءً متوازنًا يركّز على الأطعمة غير المصنّعة والخضراوات والفواكه والبروتين.</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>مارس نشاطًا بدنيًا منتظمًا، ولو نزهة يومية قصيرة.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>تحكّم في الإجهاد بتقنيات الاسترخاء مثل التنفس البطيء أو التأمل.</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>استخدم جهاز Tunari كل ليلة قبل النوم.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>تجنّب الوجبات الثقيلة والسكريات المضافة التي تسبّب هبوطًا مفاجئًا في الطاقة.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>اشرب من لتر إلى لترين من الماء يوميًا.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>قطّع فترات الجلوس الطويلة بالحركة أو تمارين التمدّد.</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>كثيرًا ما يعزّز انخفاض الطاقة وارتفاع الإجهاد أحدهما الآخر: فالضغط يُخلّ بالنوم والتعافي، والتعب يجعل كل مطلب يبدو أثقل.</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>الأسلوب الأنسب هو استعادة التعافي أولًا ثم خفض العبء خطوة بخطوة:</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>اجعل النوم الهدف الأول للتعافي</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>استيقظ في الوقت نفسه كل يوم، بما في ذلك عطلات نهاية الأسبوع.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>اجعل غرفة نومك هادئة ومظلمة وباردة، وأبعد الشاشات عنها.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>تجنّب الوجبات الثقيلة المتأخرة والكحول والكافيين قرب موعد النوم.</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>إذا كان هناك شخير عالٍ أو توقّف في التنفس أو نوم غير مريح، فاطلب فحصه لدى الطبيب.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>اعتمد نشاطًا لطيفًا ومتدرّجًا</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>ابدأ بحركة يمكنك تحمّلها مثل عشر دقائق من المشي، وزِد قليلًا كل أسبوع.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>تجنّب نمط &amp;laquo;الاندفاع ثم الانهيار&amp;raquo;، أي القيام بالكثير في الأيام الجيدة ثم الانهيار بعدها.</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>يمكن أن يدعم النشاط المنتظم النوم والمزاج والتركيز وتحمّل الإجهاد.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>نظّم التغذية وشرب السوائل</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>تناول وجبات منتظمة تحتوي على البروتين والخضراوات أو الفواكه والحبوب الكاملة.</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>تجنّب الاعتماد المتكرّر على الكافيين أو الأطعمة الغنية بالسكر لتجاوز التعب.</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>احرص على تناول كمية كافية من السوائل طوال اليوم.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>خفّف عبء الإجهاد نفسه، لا الاستجابة له فقط</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>حدّد أكبر مصدرين أو ثلاثة للإجهاد واختر خطوة عملية واحدة لكل منها.</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>مارس يوميًا تمارين قصيرة للتهدئة مثل التنفس البطيء أو المشي الهادئ.</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>إذا استمرّ القلق أو انخفاض المزاج أو سرعة الانفعال أو ضعف التركيز لأسابيع، فتحدّث إلى مختص.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>ابدأ بتدوين نشاطك اليومي</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>سجّل مواعيد النوم وجودته، والوجبات، والنشاط، ومصادر الإجهاد، ومستويات الطاقة لاكتشاف الأنماط.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>استشر مختصًا</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>اطلب المساعدة العاجلة</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>اطلب الرعاية الطبية العاجلة إذا رافق التعبَ ألمٌ في الصدر أو ضيق في التنفس أو إغماء أو ضعف مفاجئ أو أفكار بإيذاء النفس.</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>الهدف العملي الأول ليس بلوغ ذروة الطاقة فورًا، بل جعل الأيام أكثر استقرارًا وقابلية للتوقّع.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>أنت في المنطقة المثالية. واصل على هذا النحو.</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>ينبغي التعامل مع الإجهاد المرتفع على أنه إشارة صحية مهمة: فهو ليس ضارًا بعد، لكنه يخبرك بأن العبء أكبر من التعافي.</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>إجراءات فورية</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>تنفّس ببطء لمدة 3 إلى 5 دقائق: شهيق لأربع ثوانٍ وزفير لست.</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>خذ فترات راحة قصيرة بعيدًا عن الشاشات كل ساعة.</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>اخرج للمشي في ضوء النهار مرة واحدة يوميًا.</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>قلّل الكافيين بعد الظهر.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>لا تُبقِ هاتفك قرب السرير ليلًا.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>الأسس اليومية</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>النوم الجيد هو الأهم: التزم بمواعيد منتظمة للنوم والاستيقاظ.</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>تناول وجبات منتظمة ولا تتخطَّ الفطور.</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>تحرّك عشرين دقيقة على الأقل في معظم الأيام.</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>خصّص كل يوم وقتًا قصيرًا لنفسك فقط.</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>حافظ على التواصل مع شخص واحد على الأقل يدعمك.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>استراتيجيات نفسية</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>دوّن سجلًا موجزًا للإجهاد لمدة أسبوع إلى أسبوعين: ماذا حدث، وكيف شعرت، وما الذي ساعد.</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>افصل ما يمكنك تغييره عمّا لا يمكنك تغييره، وتصرّف في الأول.</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>ضع أولويات يومية واقعية، وقل «لا» للمهام التي يمكن أن تنتظر.</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>إذا كان العمل مصدرًا رئيسيًا للإجهاد، فناقش عبء العمل والتوقعات مع المعنيين.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>في الأسبوعين القادمين، قدّم الانتظام على الشدّة:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>مواعيد ثابتة للنوم والاستيقاظ.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>عشرون دقيقة من الحركة الخفيفة إلى المعتدلة في معظم الأيام.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>خمس دقائق من التنفس البطيء أو تمارين التجذير مرتين يوميًا.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>تواصل اجتماعي هادف يوميًا أو عدة مرات في الأسبوع.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>خطوة واحدة محدّدة بوضوح وممكنة التنفيذ تجاه مصدر الإجهاد الرئيسي.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>مراجعة موجزة في نهاية كل أسبوع لما ساعد وما لم يساعد.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>الإجهاد المرتفع ليس مجرد شعور بالانشغال: فهو يُبقي الجسم في حالة استنفار، ويُخلّ بالنوم والهضم، ويستنزف الاحتياطيات بمرور الوقت.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>أولويات فورية</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>تنفّس ببطء لمدة 2 إلى 3 دقائق عدة مرات في اليوم.</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>قلّص مهام الأيام القادمة إلى الضروري فعلًا.</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>احمِ ساعات نومك قبل أي شيء آخر.</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>أخبر شخصًا تثق به بما تمرّ به.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>تجنّب الاعتماد على الكحول أو النيكوتين أو المهدّئات وسيلةً رئيسية للتكيّف.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>توصيات يومية</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>حافظ على جدول ثابت للنوم والاستيقاظ.</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>تناول وجبات منتظمة وبسيطة.</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>امشِ أو تحرّك بلطف كل يوم، ويُفضَّل في الهواء الطلق.</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>قلّل الأخبار ووسائل التواصل الاجتماعي والشاشات مساءً.</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>خطّط لفترات توقّف قصيرة بين المهام الشاقة.</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>قلّل الكافيين وتجنّبه بعد الظهر.</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>سجّل يوميًا في ملاحظة قصيرة مسبّبات الإجهاد والنوم والكافيين والأعراض والتعافي.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>علامات تحذير عاجلة</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>اطلب مساعدة طبية عاجلة عند ألم الصدر، أو خفقان القلب المصحوب بدوار، أو ضيق التنفس، أو الذعر الذي لا يهدأ، أو أفكار إيذاء النفس.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>خلاصة عملية</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>خطة معقولة للبداية هي:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>تنظيم مواعيد النوم والوجبات.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>إضافة حركة خفيفة يومية وتمارين تنفس قصيرة.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>تقليل الكافيين والتنبيه غير الضروري.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>تحديد مصادر الإجهاد الرئيسية وتعديلها.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>الترتيب لتقييم لدى مختص إذا كانت الأعراض مستمرة أو شديدة أو متفاقمة.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>ليس الهدف التخلّص من كل إجهاد، بل استعادة القدرة على التعافي بين فترات الضغط.</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>التوازن الودي/اللاودي</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>عدم استقرار الجهاز العصبي الذاتي</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>كثيرًا ما يرتبط اختلال الجهاز العصبي الذاتي أو عدم استقراره بالإجهاد الطويل أو سوء النوم أو الإنهاك.</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>وقد يؤدي إلى أعراض مثل انخفاض ضغط الدم الانتصابي، والخفقان، والتعرّق، واضطرابات الهضم، والتعب.</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>غالبًا ما يوجد اختلال بين الجهازين الودي واللاودي يتبدّل بسرعة من جانب إلى آخر.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>توصيات للتعامل مع عدم استقرار الجهاز العصبي الذاتي</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>استشر المختصين.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>تعني هيمنة الجهاز العصبي الودي أن الجسم يبقى في حالة تنشيط واستعداد مدةً أطول مما يلزم.</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>تسبّب هيمنة الجهاز الودي أعراضًا مثل تسارع النبض وتوتّر العضلات والقلق.</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>وتُبقي هرمونات الإجهاد مرتفعة وتُبطئ الهضم.</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>وتجعل الاسترخاء والانفصال عن العمل بعد انتهائه أصعب.</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>تؤثّر هيمنة الجهاز الودي سلبًا في جودة النوم والتعافي.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>تحكّم في الإجهاد باليقظة الذهنية أو تمارين التنفس أو التأمل.</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>خطّط لفترات راحة منتظمة خلال اليوم.</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>قلّل الكافيين والمنبّهات الأخرى.</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>اقضِ وقتًا في الطبيعة.</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>اجعل أمسياتك هادئة وخالية من المهام الشاقة.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>أدرج الهوايات والأنشطة الممتعة في أسبوعك.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>تغييرات في نمط الحياة للتحوّل نحو نغمة لاودية ليلًا</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>حافظ على جدول نوم ثابت وروتين مسائي هادئ يُعلم الجسم بأن اليوم قد انتهى.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>تقنيات التنفس والاسترخاء</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>مارس التنفس الحجابي (التنفس البطني العميق) بضع دقائق عدة مرات في اليوم.</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>استخدم تأمل اليقظة الذهنية أو تمارين الاسترخاء الموجّه قبل النوم.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>استخدم جهاز &lt;b&gt;Tunari&lt;/b&gt; كل ليلة في السرير قبل النوم.</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>جرّب ممارسات التجذير مثل المشي حافيًا على العشب.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>استخدم الروائح المهدّئة مثل الخزامى أو البابونج (العلاج بالروائح) للمساعدة على الاسترخاء.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>النشاط البدني</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>مارس تمارين لطيفة مثل اليوغا أو التاي تشي أو التأمل بدلًا من التدريبات المسائية المكثّفة.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>امشِ 20 دقيقة على الأقل كل مساء بعد العشاء.</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>تعني هيمنة الجهاز العصبي اللاودي أن الجسم يكون في الغالب في حالة راحة وهضم وتعافٍ.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>تعزّز هيمنة الجهاز اللاودي الصحة الجسدية والنفسية، لكنها إذا اشتدّت قد تترافق مع ضعف الدافع والخمول وانخفاض ضغط الدم.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>إن موازنة هيمنة الجهاز اللاودي باستجابات ودية مناسبة، مثل التمارين النشطة المنتظمة والأهداف اليومية الواضحة، تُبقيك هادئًا ومتيقّظًا في آن واحد.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>توازنك الذاتي في حالة مثالية. واصل على هذا النحو.</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>المرونة</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>أنت في حالة توازن جيد (استتباب) مع البيئة. تُعوَّض مشكلاتك الجسدية بقوة جسمك وعقلك. واصل على هذا النحو.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>أنت في حالة توازن ضعيف (استتباب) مع البيئة. بالكاد تُعوَّض مشكلاتك الجسدية بقوة جسمك وعقلك. خفّف عبئك، واستعِد نومك، واستشر مختصًا.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>أنت في حالة توازن منخفض (استتباب) مع البيئة. لا تُعوَّض مشكلاتك الجسدية بالكامل بقوة جسمك وعقلك. تحقّق من مستويات الإجهاد والطاقة لديك.</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>احتياطي الطاقة</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>احتياطي المتقدّرات لديك مثالي. يمكنك استخدام كامل قوة جسمك وعقلك. واصل على هذا النحو.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>احتياطي المتقدّرات لديك متوسط. حاول تجنّب الإجهاد الشديد والأحمال البدنية الكبيرة. اهتمّ بنومك وتغذيتك.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>احتياطي المتقدّرات لديك منخفض. لتجنّب العواقب السلبية، عليك أن تجد السبب. خفّف أحمالك، واحمِ نومك، واستشر مختصًا.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>احتياطي المتقدّرات لديك دون الطبيعي. حاول تجنّب الإجهاد الشديد والأحمال البدنية الكبيرة. اهتمّ بنومك وتغذيتك. تحقّق من مستويات الإجهاد والطاقة لديك.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>مرّر المؤشر لعرض الوصف</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>المراكز العصبية</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>حفظ الموسيقى</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(موسيقى)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>ملفات MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>جارٍ إنشاء موسيقى بناءً على انتظام هذا المركز</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>جارٍ إنشاء موسيقى بناءً على انتظام هذه الشاكرا</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;انقر على إصبع لفتح نافذة منبثقة تعرض توزيع قطاعات ذلك الإصبع.&lt;/p&gt;&lt;br&gt;&lt;p&gt;يعرض زر لوحة الألوان في الزاوية العلوية من النافذة المنبثقة الصورة الخام بتدرّج الرمادي: فيها 256 درجة سطوع مقابل 10 درجات في الوضع الملوّن.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;هذه العلامة مخصّصة للتقييم البصري للتوهّج بهدف العثور على انبعاثات غير طبيعية.&lt;/p&gt;&lt;br&gt;&lt;p&gt;الضوء المحيط بنموذج الجسم هو إسقاط لقطاعات الأصابع وليس هالة. وألوانه اصطناعية: فالتوهّج الحقيقي رمادي ويمكن رؤيته في علامة «الأصابع».&lt;/p&gt;&lt;br&gt;&lt;p&gt;تُستخدم الصور في تحليل بنيوي وفق دليل أنواع الصور الذي يمكنك الحصول عليه من موزّع Lumivex المحلي.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;تتناول هذه العلامة خطوط الطاقة الاثني عشر في الطب الصيني التقليدي. ستة منها فقط لها نقاط على اليدين.&lt;/p&gt;&lt;br&gt;&lt;p&gt;يتبع مخطط القطاعات نظام سو جوك، ولذلك تربط العلامة بين قطاعات سو جوك وخطوط الطاقة في الطب الصيني. وخط الطاقة الذي له قطاع واحد فقط على اليدين ليس له توازن.&lt;/p&gt;&lt;br&gt;&lt;p&gt;تُعرض قيمتان:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;طاقة خط الطاقة: متوسط طاقة قطاعاته؛&lt;/li&gt;&lt;li&gt;توازنه: الفرق بين قطاعاته اليسرى واليمنى بالنسبة المئوية.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;يصنّف الإنياغرام الشخصية في تسعة أنماط ضمن ثلاثة مراكز:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;أنماط القلب 2 و3 و4؛&lt;/li&gt;&lt;li&gt;أنماط الرأس 5 و6 و7؛&lt;/li&gt;&lt;li&gt;أنماط الجسد 8 و9 و1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;يركّز التحليل على الأنماط السبعة من 1 إلى 7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;يربط مخطط «السن - العضو» (مخطط خطوط الطاقة) كل سن بالأعضاء وبالجهاز العصبي.&lt;/p&gt;&lt;br&gt;&lt;p&gt;هذه المخططات ليست أداة تشخيص، لكنها قد تعكس الحالة الطاقية للأسنان وللجسم كله.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;الفقرات وقطع الأعصاب الشوكية ونقاط الوخز بالإبر مترابطة، ولذلك ترتبط كل فقرة بأعضاء معيّنة.&lt;/p&gt;&lt;br&gt;&lt;p&gt;تنقل هذه العلامة طاقات الأعضاء إلى الفقرات. ومعايير الطاقة هي نفسها في جميع العلامات الأخرى.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;تُستمدّ قيمة كل عضو من مساحة التوهّج: نسبة أسطوانة المعايرة إلى توهّج الإصبع.&lt;/p&gt;&lt;br&gt;&lt;p&gt;يمكن قراءة اختلال التوازن بين الجانبين الأيسر والأيمن بأربع طرق: كلا الجانبين منخفض، أو كلاهما مرتفع، أو أحدهما منخفض والآخر مرتفع، أو أحدهما طبيعي والآخر غير طبيعي.&lt;/p&gt;&lt;br&gt;&lt;p&gt;المساحة التكاملية (المعلمة HS) هي متوسط المخطط. مناطقها:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;منخفضة جدًا [-2.0 &amp;gt; -3.0]: إنهاك، حالات مزمنة؛&lt;/li&gt;&lt;li&gt;منخفضة [-0.6 &amp;gt; -2.0]: تعب، موارد متدنّية؛&lt;/li&gt;&lt;li&gt;طبيعية [-0.6 &amp;gt; 1.0]: حالة متوازنة؛&lt;/li&gt;&lt;li&gt;مرتفعة [1.0 &amp;lt; 2.0]: تنشيط، توتّر؛&lt;/li&gt;&lt;li&gt;مرتفعة جدًا [2.0 &amp;lt; 3.0]: فرط استثارة، حالات حادّة.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;كل قيمة هي طاقة العضو (المساحة &amp;times; الشدة &amp;times; معامل التصحيح)، وهي القيم نفسها في علامتي «التوازن» و«طاقة الأعضاء».&lt;/p&gt;&lt;br&gt;&lt;p&gt;يُقرأ اختلال التوازن بين الجانبين الأيسر والأيمن كما في مخطط المساحة.&lt;/p&gt;&lt;br&gt;&lt;p&gt;الزر الذي يعرض مخطط المساحة يضع المنحنيين أحدهما فوق الآخر، بحيث يمكن إيجاد أكبر الفجوات وأصغرها بينهما.&lt;/p&gt;&lt;br&gt;&lt;p&gt;احتياطي الطاقة بالنسبة المئوية تجريبي وليس له معايير.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;الأعضاء والأجهزة التي لها قطاعات على اليدين كلتيهما.&lt;/p&gt;&lt;br&gt;&lt;p&gt;الأعمدة الباهتة تختلف بين اليدين بأقل من 20 % (طبيعي)، والأعمدة المميَّزة بأكثر من 20 %. ويُعدّ الاختلال الذي يزيد على 40 % مهمًا حتى في قياس واحد.&lt;/p&gt;&lt;br&gt;&lt;p&gt;احكم من خلال عدة قياسات. نصيحة: ركّز على 3 أعضاء على الأكثر من أشدّها اختلالًا.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;القائمة الكاملة للأعضاء والأجهزة مع طاقتها وتوازنها.&lt;/p&gt;&lt;br&gt;&lt;p&gt;يعرض المربع الأول الطاقة والمربع الثاني التوازن؛ وتتبع القيم الاسم بين قوسين بالترتيب نفسه.&lt;/p&gt;&lt;br&gt;&lt;p&gt;معظم أعضاء الهضم لها قطاعات على يد واحدة فقط، ولذلك ليس لها توازن.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;مؤشر الإجهاد&lt;/b&gt;: هادئ [0.0 &amp;gt; 2.0]؛ مثالي [2.0 &amp;gt; 3.0]؛ متزايد [3.0 &amp;gt; 4.0]؛ مرتفع [4.0 &amp;gt; 6.0]؛ مرتفع جدًا [6.0 &amp;gt; 8.0]؛ مفرط [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;الطاقة&lt;/b&gt;: منخفضة [0 - 20]؛ متناقصة [20 - 40]؛ مثالية [40 - 60]؛ فوق الطبيعي [60 - 80]؛ مرتفعة [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;التوازن الودي / اللاودي&lt;/b&gt; بوحدات 10&lt;sup&gt;-2&lt;/sup&gt; جول: مثالي [0 - 1.5]؛ متوسط [1.5 - 2.3]؛ مرتفع [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;المرونة&lt;/b&gt;: مثالية [&amp;gt; 50%]؛ منخفضة [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;احتياطي الطاقة&lt;/b&gt;: منخفض [&amp;lt; 20%]؛ دون الطبيعي [20 - 40%]؛ متوسط [41 - 60%]؛ طبيعي [61 - 80%]؛ مرتفع [&amp;gt; 80%].&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;تبدأ الدورات الثلاث (الجسدية والعاطفية والذهنية) من تاريخ الميلاد؛ وإذا لم يكن تاريخ الميلاد مسجّلًا في البطاقة فلا تُعرض هذه العلامة.&lt;/p&gt;&lt;br&gt;&lt;p&gt;لكل دورة طولها الخاص. والأيام التي تكون فيها الدورات الثلاث في أدنى مستوياتها تستحق الحذر.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;ستة مجالات من الحياة تؤثّر أكثر من غيرها في الحالة الطاقية: التغذية، ونظام النوم، والنشاط الهرموني (الجنسي)، والبيئة، والنشاط البدني، والحالة النفسية (حالة الوعي).&lt;/p&gt;&lt;br&gt;&lt;p&gt;يرتبط كل منها بأعضاء وأجهزة ومعلمات تكاملية. انقر على مجال لقراءة وصفه؛ ويعرض الجدول أدناه المعايير.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>لاستخدام الموسيقى الفردية تحتاج إلى Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>كيف أفسّر النتائج؟</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>توسيع</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>الإجهاد</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل…</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>فشل التنزيل: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(المنتجات)</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>احتياطي الطاقة</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>طيّ</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>السن</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>الأعضاء</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(مجال الطاقة)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(مخطط المساحة)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(مخطط الطاقة)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(التوازن %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(الإيقاعات الحيوية)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(الأصابع)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(طاقة الأعضاء)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(يين يانغ)</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>حفظ مجال الطاقة</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>اختر مجلدًا لحفظ الصور</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(توازن الأعضاء)</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>حفظ جميع الصور</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>صور هذا القياس موجودة بالفعل في المجلد %1. هل تريد استبدالها؟</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>تعذّرت كتابة هذه الصور في %1:
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(المعلمات)</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(الاستنتاجات)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;منخفض&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;دون الطبيعي&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;مثالي&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;متزايد&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;مرتفع&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>الأصابع</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>مجال الطاقة</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>التوازن</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>المخططات</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>التقرير</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>طاقة الأعضاء</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>يين يانغ</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>الإيقاعات الحيوية</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>المنتجات</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>الفقرات</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>عرض الصورة الأصلية</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشا</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>الأسنان</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>الإنياغرام</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>الملخّص</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>موسيقى الشاكرات</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>عرض متوازن</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>عرض ملوّن</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>ديناميكي</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>توازن يين - يانغ</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>الجانب الأيسر</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>الجانب الأيمن</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>خط الطاقة</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>مخطط المساحة</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>مخطط الطاقة</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>عرض مخطط المساحة المثالي</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>عرض مخطط الطاقة المثالي</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>عرض مخطط المساحة</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>توازن الطاقة</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>الأعضاء والأجهزة</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>تحليل قياس الطاقة</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>التوصيات</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>المنتجات الغذائية</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>المصلح</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>المساعد</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>المنجز</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>الفرداني</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>الباحث</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>المتحمّس</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>صانع السلام</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>المخلص</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>المتحدّي</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principled, purposeful and self-controlled, the Reformer strives to do things right and to improve the world around. High standards and a strong sense of duty give this type integrity and clarity, but can turn into criticism of self and others when life does not match the ideal.</source>
        <translation>&lt;b&gt;النمط 1 - المصلح&lt;/b&gt;&lt;br&gt;&lt;br&gt;المصلح مبدئي وهادف ومنضبط، يسعى إلى فعل الأشياء على الوجه الصحيح وإلى تحسين العالم من حوله. تمنح المعاييرُ العالية والإحساسُ القوي بالواجب هذا النمطَ النزاهةَ والوضوح، لكنها قد تتحوّل إلى انتقاد للذات وللآخرين حين لا تطابق الحياة المثال.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;النمط 2 - المساعد&lt;/b&gt;&lt;br&gt;&lt;br&gt;المساعد دافئ وكريم ويحرص على إرضاء الناس، ويشعر بأقصى حيويته حين يحتاج إليه الآخرون. يجعل التعاطف والرعاية هذا النمط سندًا طبيعيًا للأسرة والأصدقاء، بينما تُنسى احتياجاته الخاصة بسهولة أو لا يُعبَّر عنها إلا بشكل غير مباشر.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;النمط 3 - المنجز&lt;/b&gt;&lt;br&gt;&lt;br&gt;المنجز مرن وطموح ومهتمّ بصورته، يضع الأهداف ويبلغها. الطاقة والكفاءة والقدرة على إلهام الآخرين نقاط قوته؛ أما الخطر فهو تقديم النجاح والتقدير على المشاعر الحقيقية الكامنة خلفهما.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;النمط 4 - الفرداني&lt;/b&gt;&lt;br&gt;&lt;br&gt;الفرداني معبّر وحسّاس ومتأمّل في ذاته، يبحث عن الهوية والمعنى. يجعل عمق المشاعر والإبداع هذا النمط أصيلًا ومتفرّدًا، لكنه قد يطيل التوقّف عند ما ينقصه ويشعر بأنه مختلف عن الجميع.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;النمط 5 - الباحث&lt;/b&gt;&lt;br&gt;&lt;br&gt;الباحث ثاقب النظر ومبتكر ومتحفّظ، يريد أن يفهم كيف تعمل الأشياء. المعرفة والتفكير المستقل موارده؛ وتحت الضغط ينسحب إلى عقله ويحتفظ بطاقته ومشاعره لنفسه.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;النمط 6 - المخلص&lt;/b&gt;&lt;br&gt;&lt;br&gt;المخلص مسؤول وملتزم ويبحث عن الأمان، وهو صديق وعضو فريق يُعتمد عليه. يتوقّع المشكلات ويستعدّ لها، لكن الشك والقلق قد يدفعانه إلى طلب التوجيه من الآخرين بدل الثقة بحكمه الخاص.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;النمط 7 - المتحمّس&lt;/b&gt;&lt;br&gt;&lt;br&gt;المتحمّس عفوي ومتعدّد الاهتمامات ومتفائل، يحب التجارب والإمكانات الجديدة. يجعل حب الحياة وسرعة التفكير هذا النمط ملهمًا، لكنه قد يتجنّب الألم والملل بالبقاء منشغلًا ومشتّتًا على الدوام.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;النمط 8 - المتحدّي&lt;/b&gt;&lt;br&gt;&lt;br&gt;المتحدّي واثق وحازم وحامٍ، يتولّى القيادة ويدافع عن الضعفاء. القوة والصراحة مواهبه؛ أما جانبه المظلم فهو الحاجة إلى السيطرة وصعوبة إظهار الضعف.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;النمط 9 - صانع السلام&lt;/b&gt;&lt;br&gt;&lt;br&gt;صانع السلام متقبّل ومطمئِن وسهل المعشر، يسعى إلى الانسجام الداخلي والخارجي. يرى كل وجهة نظر ويجمع الناس، لكنه قد يتجنّب الصراع إلى حدّ تتراجع فيه رغباته وأولوياته إلى الخلفية.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>في حالة اختلال التوازن يصبح المصلح متصلّبًا وممتعضًا. تتحوّل الكمالية إلى نقد دائم للذات وضيق من أخطاء الآخرين؛ فيتراكم التوتر في الجسم، وتبدو الراحة غير مستحقّة، وتسلب التفاصيل الصغيرة اليومَ بهجته. يفيده أن يتقبّل أن الجيد كثيرًا ما يكون كافيًا، وأن يسمح لنفسه بالمتعة والراحة دون أن يستحقّهما أولًا.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>في حالة اختلال التوازن يعطي المساعد أكثر مما يملك. تصبح الرعاية وسيلة لنيل الحب، وتؤدي الجهود غير الملحوظة إلى خيبة الأمل والإنهاك واللوم الصامت. ويُهمَل الجسد والاحتياجات الخاصة حتى يفرض التعب أو المرض التوقّف. يفيده أن يطلب ما يحتاج إليه مباشرة وأن يعطي دون انتظار مقابل.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>في حالة اختلال التوازن يعيش المنجز من أجل النتائج. يزاحم العمل وصورة النجاح الراحةَ والعلاقاتِ والمشاعر؛ ويُخفى الإجهاد خلف الكفاءة حتى يحتجّ الجسد بالتعب أو مشكلات النوم. يفيده أن يبطئ، وأن يقدّم «الكينونة» على «الفعل»، وأن يدع الآخرين يرون الإنسان خلف الإنجازات.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>في حالة اختلال التوازن ينسحب الفرداني إلى تقلّبات مزاجه. تستنزف الكآبة والحسد والشعور بعدم الفهم طاقته، وتبدو الأعمال اليومية بلا معنى. يفيده أن يرسّخ مشاعره في نشاط منتظم، وأن يلاحظ ما هو موجود بالفعل، وأن يشارك إبداعه مع الآخرين.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>في حالة اختلال التوازن يعزل الباحث نفسه. يوفّر طاقته بتجنّب التواصل، ويعيش في التفكير لا في الجسد، ويُهمل النوم والطعام والحركة. يفيده أن ينخرط في العالم خطوة بخطوة، وأن يشارك معرفته ومشاعره، وأن يعتني بحاجات الجسد البسيطة.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>في حالة اختلال التوازن يسيطر القلق على المخلص. يُبقي الشك والخوف مما قد يسوء الجهازَ العصبي في حالة تأهّب، وتُؤجَّل القرارات. يفيده أن يبني الثقة بحكمه الخاص، وأن يهدّئ جسده بالتنفس والحركة، وأن يواجه مخاوفه بالحقائق.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>في حالة اختلال التوازن يركض المتحمّس من مثير إلى آخر. يشتّت القلقُ والإفراط طاقتَه، وتتراكم الخطط غير المكتملة. يفيده أن يبقى مع أمر واحد في كل مرة، وأن يواجه المشاعر غير المريحة بدل الهروب منها، وأن يجد الفرح في اللحظات البسيطة.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>في حالة اختلال التوازن يقاتل المتحدّي من أجل السيطرة. يُثقل الغضبُ ونفادُ الصبر ورفضُ إظهار الضعف العلاقاتِ والقلب. يفيده أن يدع الآخرين يساهمون، وأن يعترف بالرقّة في نفسه، وأن يستخدم قوته للحماية لا للهيمنة.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>في حالة اختلال التوازن يغفل صانع السلام عن نفسه. يترك الجمود وتجنّب الصراع الأهدافَ دون تحقيق والمشاعرَ دون تعبير؛ فتهبط الطاقة وتمضي الأيام في الروتين. يفيده أن يضع أولويات واضحة، وأن يقول ما يريد، وأن يبدأ يومه بالحركة.</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>في حالة التوازن يكون المصلح حكيمًا وبصيرًا ومتسامحًا. يخدم حسّه بالصواب الآخرين بلطف، ويجمع بين المعايير العالية والسكينة وروح الدعابة.</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>في حالة التوازن يكون المساعد عطوفًا وغير أناني مع احترامه لحدوده. يتدفّق حبه بحرية دون حاجة إلى الامتنان، ويشمل العناية بنفسه.</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>في حالة التوازن يكون المنجز أصيلًا وملهمًا. يسعى إلى أهداف مهمة حقًا، ويجعل نجاحه في خدمة الآخرين، ويترك وقتًا للراحة والقرب.</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>في حالة التوازن يكون الفرداني مبدعًا وصادقًا عاطفيًا. يحوّل عمق مشاعره إلى جمال ومعنى، ويشعر بالألفة في العالم العادي.</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>في حالة التوازن يكون الباحث صاحب رؤية واضحة ومنفتحة. يشارك بصيرته بسخاء، ويبقى على صلة بالناس وبجسده.</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>في حالة التوازن يكون المخلص شجاعًا وجديرًا بالثقة. يثق بنفسه وبالآخرين، ويتصرّف رغم الشك، ويجلب الاستقرار والتعاون إلى أي مجموعة.</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>في حالة التوازن يكون المتحمّس مبتهجًا وممتنًا. تجتمع اهتماماته الكثيرة في إنجازات مركّزة ومُرضية، ويستمتع بكل تجربة استمتاعًا كاملًا.</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>في حالة التوازن يكون المتحدّي كريم النفس وبطوليًا. يستخدم قوته لحماية الآخرين وتمكينهم، ويُظهر الدفء بالانفتاح نفسه الذي يُظهر به الحزم.</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>في حالة التوازن يكون صانع السلام حاضرًا وواعيًا بذاته وحيويًا. يجلب السلام دون أن يتخلّى عن نفسه، ويعمل وفق أولوياته بطاقة هادئة.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>px</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>وحدة نسبية</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 جول</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>تاريخ الإنشاء (المدة)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>آخر القياسات</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>القياسات</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>إرسال…</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>إرسال إلى مستخدم</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>التصفية حسب التاريخ</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>التصفية حسب النوع</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>قص للصق في بطاقة أخرى</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>لصق القياس</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>العلامة</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>اكتب للبحث…</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>إضافة ملاحظة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>اكتب لإدخال نص…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>هل تريد حذف القياس؟</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>أدخل اسم الدخول لمستخدم %1 الذي تريد إرسال القياس إليه.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>حدث خطأ أثناء إرسال القياس.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> اسم الدخول غير صالح.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> سبق إرسال القياس.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>تم إرسال القياس.</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>وحدة تحكم النصوص البرمجية…</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>تشغيل نص برمجي على القياسات المحددة</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>تاريخ الإنشاء (المدة)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل…</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>حدث خطأ أثناء تحميل ملف القياس.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>قياسات الطاقة</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>من المستخدم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>تاريخ الإنشاء (المدة)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>القياسات المستلمة</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>قياس كامل</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>قياس الإجهاد</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>قياس إصبع واحد</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>قبل وبعد</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>قياس التأمل</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>خطأ في الاتصال بالخادم. تحقّق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>قيمة مُعادة غير صالحة.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>خيارات التصدير</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>القطاعات</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>اختر معلمة واحدة وقطاعًا واحدًا على الأقل</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>جارٍ تحميل الصور…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>تغيير حجم الصورة…</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>نسخ الصورة إلى الحافظة</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>اختر صورة</translation>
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
        <translation>حجم الموجز يتجاوز %1 بايت</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>لم تصل إجابة كاملة خلال %1 مللي ثانية</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>الأخبار</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>تمييز الكل كمقروء</translation>
    </message>
</context>
<context>
    <name>FfmpegLibrary</name>
    <message>
        <source>Capture video</source>
        <translation>تسجيل الفيديو</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Right eye</source>
        <translation>العين اليمنى</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>الأذن اليمنى، الأنف، الجيب الفكي</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>الفك، الأسنان في الجانب الأيمن</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>الغدة الدرقية، الحلق، الحنجرة، القصبة الهوائية</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>الفك، الأسنان في الجانب الأيسر</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>الأذن اليسرى، الأنف، الجيب الفكي</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>العين اليسرى</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>المنطقة الدماغية (القشرة)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>العمود الفقري - المنطقة العنقية</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>العمود الفقري - المنطقة الصدرية</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>العمود الفقري - المنطقة القطنية</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>العجز، البروستاتا</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>العجز</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>العصعص، منطقة الحوض الصغير، البروستاتا</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>العصعص، منطقة الحوض الصغير</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>الأعور</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>الزائدة الدودية</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>القولون الصاعد</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>القولون المستعرض</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>المنطقة الصدرية، الجهاز التنفسي</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>الجهاز المناعي</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>المرارة</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>الكبد</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>الكلية اليمنى</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>الجهاز القلبي الوعائي</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>المنطقة الدماغية (الأوعية)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>الغدة النخامية</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>الغدة الدرقية</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>البنكرياس</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>الغدة الكظرية</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>الجهاز البولي التناسلي</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>الطحال</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>الجهاز العصبي</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>الوطاء (تحت المهاد)</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>الغدة الصنوبرية</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>الاثنا عشر</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>اللفائفي</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>الجهاز التنفسي</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>الغدد الثديية، الجهاز التنفسي</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>القلب</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>الأوعية التاجية</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>القولون النازل</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>القولون السيني</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>المستقيم، البروستاتا</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>المستقيم</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>الكلية اليسرى</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>منطقة البطن</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>الجزء الأيسر من القلب</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>الصائم</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>الجزء الأيمن من القلب</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>يتعذّر إنشاء مجلد الصور %1.</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>تحرير الصورة</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>إزالة صورة الإصبع</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>EC</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>القطاع</translation>
    </message>
    <message>
        <source>Finger %1</source>
        <translation>الإصبع %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>الإصبع</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>المساحة (م)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>المساحة الداخلية</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>الضجيج الداخلي</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>الضجيج الداخلي (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>المساحة المعيارية</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>طول المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>طول المحيط الخارجي</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>مساحة المحيط الخارجي</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>نصف قطر المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>نصف قطر المحيط الخارجي</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>الطاقة (م)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>مستوى الضجيج</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>زاوية البداية</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>زاوية النهاية</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>المساحة (م)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>المساحة الداخلية</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>الضجيج الداخلي</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>الضجيج الداخلي (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>المساحة المعيارية</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>طول المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>طول المحيط الخارجي</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>مساحة المحيط الخارجي</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>نصف قطر المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>نصف قطر المحيط الخارجي</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>الطاقة (م)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>مؤشر بداية المحيط</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>مؤشر نهاية المحيط</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>الإبهام الأيمن</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>السبّابة اليمنى</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>الوسطى اليمنى</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>البنصر الأيمن</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>الخنصر الأيمن</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>الإبهام الأيسر</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>السبّابة اليسرى</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>الوسطى اليسرى</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>البنصر الأيسر</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>الخنصر الأيسر</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>إبهام اليد اليمنى</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>سبّابة اليد اليمنى</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>وسطى اليد اليمنى</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>بنصر اليد اليمنى</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>خنصر اليد اليمنى</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>إبهام اليد اليسرى</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>سبّابة اليد اليسرى</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>وسطى اليد اليسرى</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>بنصر اليد اليسرى</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>خنصر اليد اليسرى</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>لا توجد صورة</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>حول Lumivex</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>مجال الطاقة</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>مخطط المساحة</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>مخطط الطاقة</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>توازن الطاقة</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشا</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>الأسنان</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>الإنياغرام</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>الإيقاعات الحيوية</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>خطوط الطاقة يين - يانغ</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>الحالة الوظيفية للأعضاء والأجهزة</translation>
    </message>
    <message>
        <source>description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>المراكز العصبية</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>خيارات التقرير</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>معاينة الصورة</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>لا توجد صورة</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>GuiHelpers</name>
    <message>
        <source>No web browser could be started. Please open this address in a web browser:
%1</source>
        <translation>تعذّر تشغيل متصفح ويب. يُرجى فتح هذا العنوان في متصفح ويب:
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>عدد البكسلات</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>الزاوية (بالدرجات)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>المحيط الخارجي</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>عرض التوهّج</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>قيمة مُعادة غير صالحة</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>خطأ في الاتصال بالخادم. تحقّق من الاتصال بالإنترنت.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>يُرجى الانتظار…</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>البيانات متداخلة بعمق لا يسمح بحفظها.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>لا يمكن كتابة «%1» اسمًا لوسم.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>العناصر متداخلة بعمق يتجاوز %1 مستوى.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>الملف غير مكتمل: ينتهي عند السطر %1 قبل نهايته. قُرئ فقط ما يحتويه حتى ذلك الموضع.</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>يحتوي ملف البيانات على وسم خارجي واحد.</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>لا يُقرأ الملف: سطره %1 أطول من %2 MiB، أي أطول من أي قيمة في ملف بيانات.</translation>
    </message>
</context>
<context>
    <name>LVDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>المعلمة</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>بلا علامة</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>علامة فارغة</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>تعديل العلامات…</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Add labels</source>
        <translation>إضافة علامات</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>إضافة علامة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>انتقال إلى</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>العلامات [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>هل تريد حذف العلامة؟</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>العلامة</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>أدخل العلامة</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>الفاصل بين العلامات</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> دقيقة</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>العلامة</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>اللاحقة</translation>
    </message>
</context>
<context>
    <name>LameLibrary</name>
    <message>
        <source>MP3 chakra music</source>
        <translation>موسيقى الشاكرات بتنسيق MP3</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>العربية</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>يحتاج %1 إلى المكتبة %2 التي تعذّر تحميلها: %3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>يحتاج %1 إلى الدالة %2 من %3 وهي غير موجودة فيها</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>لم تُحدَّد مكتبة</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>وسيلة الإيضاح</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>النشاط البدني</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>التغذية</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>الحالة النفسية</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>نظام اليوم</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>النشاط الهرموني</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>يعكس النشاط البدني مدى محافظة الجسم على حركته وقوامه. ويشمل الفقرات القطنية والعجز والعصعص ومنطقة الحوض، والوطاء الذي يستجيب أولًا لقلة الحركة أو كثرتها.</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>تُظهر التغذية كيف يتعامل الجهاز الهضمي مع ما تأكله وطريقة أكلك. وتشمل القولون والأمعاء الدقيقة والزائدة الدودية ومنطقة البطن وتوازن جانبيها الأيسر والأيمن، إضافة إلى البنكرياس والكبد والمرارة والكليتين.</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>تصف البيئة مدى العبء الذي يفرضه محيطك على الجسم: الهواء والضجيج والإجهاد الكهرومغناطيسي والكيميائي. وتشمل الحلق والحنجرة والقصبة الهوائية وضجيج التوهّج داخل الإصبعين الأوسط والبنصر.</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>تعكس الحالة النفسية التوازن العاطفي ومقاومة الإجهاد. وتجمع بين انتظام الشاكرات وتوازن الجانبين الأيسر والأيمن من الجسم ومؤشر الإجهاد وحالة الغدد الكظرية.</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>يُظهر نظام اليوم مدى تعاقب الراحة والنشاط على نحو جيد ومدى كون النوم مُجدِّدًا للطاقة. ويشمل الأوعية التاجية والغدة الصنوبرية وقشرة الدماغ والعينين والجهاز القلبي الوعائي.</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>يعكس النشاط الهرموني توازن الإيقاعات الداخلية للجسم والجهاز البولي التناسلي. ويشمل المنطقة البولية التناسلية، والبروستاتا لدى الرجال.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>نمط حياة متكامل لتعزيز الحيوية البدنية والحركة</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>الحركة هي اللغة التي يستخدمها الجسم ليبقى شابًا.</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>الحركة اليومية</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>امشِ 30 دقيقة على الأقل يوميًا، ويُفضَّل في الهواء الطلق وبخطى سريعة.</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>قطّع فترات الجلوس الطويلة كل ساعة ببضع دقائق من التمدّد.</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>استخدم الدرج وامشِ مسافات قصيرة كلما سمح يومك بذلك.</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>القوة والمرونة</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>درّب عضلات الظهر والبطن والحوض مرتين أو ثلاث مرات أسبوعيًا.</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>أضف تمارين تمدّد لطيفة أو اليوغا أو البيلاتس للحفاظ على مرونة العمود الفقري.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>التعافي</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>امنح نفسك أيام راحة بعد التدريب المكثّف وانتبه لعلامات الإرهاق.</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>تساعد الحمّامات الدافئة والتدليك والنوم الكافي العضلات على التعافي.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>نمط حياة متكامل لإشعال نار الهضم وتحقيق انسجام التغذية</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>لسنا ما نأكله فحسب، بل ما نهضمه.</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>إيقاع الوجبات</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>تناول طعامك في أوقات منتظمة واترك ثلاث إلى أربع ساعات بين الوجبات.</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>اجعل الغداء الوجبة الرئيسية واجعل العشاء خفيفًا ومبكرًا.</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>اختيار الطعام</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>فضّل الأطعمة الطازجة والموسمية وقليلة التصنيع مع الكثير من الخضراوات والألياف.</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>قلّل السكر والأطعمة المقلية والكحول والمنتجات شديدة التكرير.</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>اشرب كمية كافية من الماء طوال اليوم، ويُفضَّل أن يكون دافئًا.</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>الأكل الواعي</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>تناول طعامك بهدوء وامضغه جيدًا وتجنّب الشاشات على المائدة.</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>توقّف عن الأكل قبل أن تشعر بالشبع التام.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>نمط حياة متكامل للانسجام مع بيئة معيشتك</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>البيت الصحي هو الدواء الأول.</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>الهواء والضوء</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>هوِّ الغرف عدة مرات يوميًا وحافظ على رطوبة معتدلة.</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>اقضِ وقتًا في ضوء النهار وفي الطبيعة كل يوم.</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>أعباء أقل</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>قلّل الضجيج والدخان ومنظّفات المواد الكيميائية القوية في المنزل.</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>أبعد الهواتف والأجهزة الأخرى عن السرير ليلًا.</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>التنفس</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>مارس التنفس الهادئ العميق، خاصة بعد قضاء وقت في أماكن ملوّثة.</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>احمِ حلقك ومجاريك التنفسية في الطقس البارد والمغبرّ.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>نمط حياة متكامل لتقوية صفاء الذهن والتوازن العاطفي</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>الهدوء ليس غياب العواصف، بل السلام في وسطها.</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>الإجهاد</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>خطّط لفترات توقّف قصيرة خلال اليوم وانتبه للعلامات المبكرة للتوتر.</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>استخدم تمارين التنفس أو التأمل أو الصلاة لتهدئة الذهن.</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>العلاقات</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>اقضِ وقتًا مع أشخاص يدعمونك وتحدّث عمّا يقلقك.</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>تعلّم أن تقول «لا» للمطالب التي تستنزفك.</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>الفرح</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>افسح مجالًا للهوايات والإبداع واللعب.</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>اطلب مساعدة مختص إذا استمرّ انخفاض المزاج أو القلق.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>نمط حياة متكامل لاستعادة النوم العميق المُجدِّد</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>يبدأ اليوم في المساء الذي يسبقه.</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>الانتظام</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>نَم واستيقظ في الأوقات نفسها، بما في ذلك عطلات نهاية الأسبوع.</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>احرص على النوم من سبع إلى تسع ساعات.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>المساء</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>خفّف الإضاءة وضع الشاشات جانبًا قبل النوم بساعة.</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>تجنّب القهوة بعد الظهر والوجبات الثقيلة في وقت متأخر من المساء.</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>غرفة النوم</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>اجعل غرفة النوم مظلمة وهادئة وباردة.</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>استخدم السرير للنوم والراحة فقط.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>نمط حياة متكامل لتوازن الهرمونات والإيقاعات الداخلية</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>التوازن هو الإيقاع الذي يتجدّد فيه الجسم.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>الإيقاع</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>حافظ على أوقات منتظمة للنوم والوجبات والنشاط.</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>تعرّض لضوء النهار صباحًا لضبط ساعتك الداخلية.</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>تناول ما يكفي من الدهون الصحية والبروتين والخضراوات؛ وقلّل السكر والكحول.</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>حافظ على وزن جسم مستقر.</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>العناية</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>تحرّك بانتظام وخفّف الإجهاد المزمن.</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>أجرِ فحوصًا دورية للجهاز البولي التناسلي.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>مجال نمط الحياة</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>أدنى</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>طبيعي</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>مثالي</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>الأعلى</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>الوسط</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>تذكّرني</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>لا تحتاج إلى الاتصال؟</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>العمل دون اتصال</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>ليس لديك حساب؟</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>حذف حسابي</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>اسم الدخول</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>أدخل اسم المستخدم وكلمة المرور.</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>تحقّق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>اسم الدخول أو كلمة المرور غير صحيح. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>كلمة المرور غير صحيحة، حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>أنت تستخدم إصدارًا قديمًا من برنامج %1. حدِّث %1.</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>تعذّر على الخادم تسجيل دخولك (الخطأ %1). حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>تتعذّر تهيئة مصدر البيانات.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>خطأ في الاتصال بالخادم. تحقّق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>أرسل الخادم ردًّا تعذّرت قراءته. حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>لم تستجب حلقة مفاتيح النظام: لن يُحفَظ إلا اسم الدخول، ويجب كتابة كلمة المرور عند التشغيل التالي.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>المحور Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>مقياس يدوي</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>الحد الأدنى</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>الحد الأقصى</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>News</source>
        <translation>الأخبار</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>ضبط الجهاز</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>قياس كامل</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>قياس الإجهاد</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>إصبع واحد</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>قاعدة البيانات</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المستلمة</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>رفع</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>رفع القياسات غير المتصلة</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>مقاطع الفيديو المسجّلة</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>المتابعة</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>عرض معلومات التصحيح…</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>حسابي</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>حفظ معلومات التصحيح…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>فتح ملف…</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>ملفات %1 (*.lvd);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>يتعذّر فتح الملف %1.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>يُرجى إيقاف القياس.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>لا يمكن الإغلاق أثناء الرفع.</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>حفظ معلومات التصحيح</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ملفات Zip (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>جارٍ حفظ معلومات التصحيح</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>يُرجى التحلّي بالصبر. قد يستغرق هذا بعض الوقت.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>يتوفّر إصدار جديد من %1 (&lt;b&gt;%2&lt;/b&gt;). هل تريد تنزيله وتثبيته الآن؟</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;قياس</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;الحساب</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>ضع علامات عند بداية مناطق التأثير ومناطق الخلفية ونهايتها. ونتيجة للحساب سيُقدَّر الفرق الإحصائي بين هذه المناطق. استخدم زر الفأرة الأيمن لإضافة علامة.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>حساب</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>تعديل العلامات</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>العلامة</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>أدخل العلامة</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>عدد النقاط</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>الانحراف S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>اختبار t لستيودنت</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>اختبار U لمان - ويتني</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>مستوى نشاط البيئة</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>وحدة نسبية</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>نوع البيئة</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>الاستخدام</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>التأثير في الإنسان</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>مستوى نشاط البيئة، وحدة نسبية</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>نقص النشاط / إجهاد جيوباثوجيني</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>لا يُستخدم</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>يُبطئ بشدة ويستنزف الطاقة</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>نشاط منخفض</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>التأمل</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>إبطاء الأيض، التهدئة</translation>
    </message>
    <message>
        <source>25–40</source>
        <translation>25–40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>نشاط طبيعي</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>النوم، استعادة الطاقة، الاستجمام</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>الحفاظ على النشاط الوظيفي الطبيعي</translation>
    </message>
    <message>
        <source>40–55</source>
        <translation>40–55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>نشاط مرتفع</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>العمل، الأنشطة الرياضية</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>تنشيط الأيض</translation>
    </message>
    <message>
        <source>55–75</source>
        <translation>55–75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>فرط النشاط</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>فرط التنشيط، إنهاك سريع</translation>
    </message>
    <message>
        <source>75–100</source>
        <translation>75–100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>غير طبيعي</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>تغيّرات فوضوية في مستوى الإجهاد</translation>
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
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>السحابة</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>تشغيل الفيديو</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>يناير</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>فبراير</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>مارس</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>أبريل</translation>
    </message>
    <message>
        <source>May</source>
        <translation>مايو</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>يونيو</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>يوليو</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>أغسطس</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>سبتمبر</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>أكتوبر</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>نوفمبر</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>ديسمبر</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>px</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>وحدة نسبية</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 جول</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>انحراف المساحة</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>الإنتروبيا</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>متوسط المساحة</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>العلامة</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>مستوى تحقيق الذات لدى الفرد.</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>لا يحتاج الشخص الواثق إلى إثبات جدارته لنفسه أو لأي أحد. فهو يعرف قيمته ويتصرّف بهدوء.</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>يحتاج الشخص إلى تحقيق ذاته أو إظهارها في المجتمع وفي محيطه القريب؛ فالتقدير مهم له الآن.</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>الشخص غير واثق جدًا ويقلق بشأن نظرة الآخرين إليه.&lt;br&gt;ويشعر بكل حكم خارجي بحدّة.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>الشخص مكتئب أو متعب إلى حدّ أنه لا يبالي بما يظنّه الآخرون به.</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>يحتاج الشخص إلى إظهار نفسه متخصّصًا أو قائدًا في المجال الاجتماعي.</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>أو الحاجة إلى إثبات شيء لنفسه: هدف أو معيار شخصي يحرّكه.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>ثبات الإدراك الاجتماعي للذات، وراحة البيئة الاجتماعية.</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>الشخص مسترخٍ. ويشعر بأن محيطه الاجتماعي مريح وآمن.</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>لدى الشخص عدة مهام مختلفة ومتساوية الأهمية، ويتنقّل بينها، مما يكلّفه شيئًا من الراحة.</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>يعاني الشخص من إجهاد مرتبط بـ:&lt;br&gt;- البيئة الاجتماعية؛&lt;br&gt;- العلاقات مع المقرّبين؛&lt;br&gt;- عدم وجود مكان خاص به.</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>الشخص متعب، وربما منهك نفسيًا وعاطفيًا، وليست لديه القوة ولا الرغبة في الاعتناء بمحيطه.</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>الحاجة إلى أجواء خارجية نشطة وودودة، وإلى الرفقة والأنشطة المشتركة.</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>الحاجة إلى توفير الراحة لنفسه ولأحبّائه، أو الحاجة إلى الخلوة بالنفس، أو الحاجة إلى التواصل الجسدي مع الأحبّاء (العناق وما إلى ذلك).</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>التحكّم في المواقف.</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>الشخص في سلام مع نفسه ومع العالم. والموقف تحت السيطرة.</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>إمّا أن في حياة الشخص تغييرات كثيرة في وقت واحد، وإمّا أنه يحاول التحكّم في أكثر مما هو ممكن.</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>الشخص في حالة ذعر:&lt;br&gt;تبدو الأحداث خارجة عن أي سيطرة.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>الشخص متعب، وربما منهك نفسيًا وعاطفيًا. والتحكّم في المواقف غير ممكن.</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>الحاجة إلى الإدارة والتحكّم في المجتمع: في العمل أو في مجموعة.</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>الحاجة إلى الإدارة والتحكّم في الأسرة وفي الشؤون الشخصية.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>التقلّب العاطفي.</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>الشخص راضٍ عن التواصل العاطفي ويشعر بالدعم.</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>إمّا أن للشخص طبعًا متقلّبًا، وإمّا أن المشاعر تتغيّر بسرعة بسبب أحداث قريبة.</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>الشخص تحت إجهاد شديد وفي ذعر وحالة نفسية عاطفية غير مستقرة؛ ويصعب عليه ضبط مشاعره.</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>الشخص متعب، وربما في حالة اكتئاب، ولذلك لا يقدر على إظهار مشاعره ولا يطلب الدعم أو الاهتمام من الآخرين.</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>إمّا أن مجال نشاط الشخص مرتبط بالرعاية والحب والتعاطف، وإمّا أنه يمنح الكثير من المشاعر لأشخاص كثيرين.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>هناك أشخاص مقرّبون بعينهم يكنّ لهم الشخص كل المشاعر وينتظر منهم مشاعر دافئة في المقابل.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>الاستعداد للتواصل.</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>الشخص في حالة جيدة ومتناغمة. وهو منفتح على التواصل.</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>إمّا أن الشخص يعيش صراعًا بين الحاجة إلى التواصل وعدم الاستعداد له.</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>إمّا أن الشخص يعيش صراعًا قويًا بين الحاجة إلى التواصل والرغبة في الانعزال، وإمّا أن البوح يبدو له مستحيلًا.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>الشخص متعب جدًا، وربما منهك نفسيًا وعاطفيًا، وغير مستعد للتواصل.</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>الحاجة إلى التواصل مع المجتمع: أن يُسمع وأن يعبّر عن نفسه علنًا.</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>إمّا الحاجة إلى التواصل مع المقرّبين فقط، وإمّا الحاجة إلى قول أمر مهم لأحدهم.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>التوازن بين الواعي واللاواعي.</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>الشخص في حالة انسجام وهدوء، ويثق بحدسه.</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>إمّا أن الشخص قلق لأنه يستشعر خطرًا، وإمّا أن قرارًا مهمًا بانتظاره.</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>قد يكون الشخص عرضة لنوبات الهلع.&lt;br&gt;وتستنزف المخاوف المبهمة الكثير من قوته.</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>إمّا أن الشخص يعاني خوفًا غير منطقي من شيء معيّن، وإمّا أنه متعب جدًا بحيث لا يصغي إلى صوته الداخلي.</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>التركيز على الحاجة إلى توقّع مسار الأحداث أو اتخاذ القرارات في ظل عدم اليقين المتعلّق بالمجتمع أو بمهام العمل.</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>التركيز على الحاجة إلى توقّع مسار الأحداث أو اتخاذ القرارات في ظل عدم اليقين المتعلّق بالأهداف الشخصية.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>مستوى التركيز الذهني.</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>لدى الشخص مهمة أو نشاط محدّد يتطلّب تركيزًا ذهنيًا، وهو قادر على الحفاظ عليه.</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>إمّا أن الشخص كثير الحركة بطبعه، وإمّا أن انتباهه موزّع بين عدة مهام.</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>الشخص في حالة تشتّت وشرود؛ وتقفز أفكاره من أمر إلى آخر.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>الشخص متعب جدًا وغير قادر على الانشغال بأنشطة ذهنية.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>الحاجة إلى التركيز الذهني على مهمة لأغراض عملية أو اجتماعية مهمة.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>الحاجة إلى التركيز الذهني على مهمة لأغراض شخصية، أو أن المهمة تثير حماسة الشخص.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>مستوى الديناميكية النفسية</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>الديناميكية النفسية مستقرة - جهاز عصبي قوي. ويحافظ الشخص على حالته في الظروف المتغيّرة.</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>الديناميكية النفسية غير مستقرة. تقلّب مرتفع. جهاز عصبي ضعيف. وتتغيّر الحالة بشدة من قياس إلى آخر.</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>الديناميكية النفسية مرنة. يتكيّف الشخص بسرعة، لكن حالته تعتمد على الظروف.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>الخصائص العصبية الديناميكية</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>الشخص في حالة متوازنة. ويحقّق ذاته بسهولة في أي مهمة مألوفة لديه. وهو قادر على النشاط الحركي وعلى النشاط الذي يتطلّب تركيزًا على حدّ سواء.</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>غلبة عمليات الاستثارة</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>الشخص في حالة فرط نشاط واستثارة عاطفية قوية. ويصعب عليه التوقّف والراحة.</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>يسهل على الشخص الانطلاق - يمكنه البدء في العمل بسهولة، لكنه قد يجد صعوبة في إنهاء ما بدأه.</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>غلبة عمليات الكفّ</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>الشخص في حالة كفّ شديدة. ويحتاج إلى جهد كبير للبدء في أي نشاط.</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>يميل الشخص إلى الأنشطة المكتبية التي تتطلّب تركيزًا ومثابرة عاليين.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>يتعذّر العثور على جهاز %1!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>يُرجى توصيل الجهاز بالحاسوب الآن.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>فشلت المعايرة!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>تحقّق من موضع الأسطوانة المعدنية ومن طرفي التوصيل في سلك المعايرة وحاول مرة أخرى. إذا ظهرت هذه الرسالة مجددًا، فاتصل بالموزّع.</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>جارٍ تجهيز النتائج</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>يُرجى التحلّي بالصبر. قد يستغرق هذا بعض الوقت.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>جارٍ إعادة حساب الأصابع</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>معايرة</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>اكتمل القياس. انقر &lt;b&gt;تحليل&lt;/b&gt; لإرساله.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>يُرجى الانتظار…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>يُرجى الانتظار %1 ثانية…</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>حدث خطأ في حساب البيانات. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>اختر المجلد الذي يحتوي على صور الأصابع</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>ضع &lt;b&gt;%1&lt;/b&gt; على عدسة الجهاز ثم اضغط مفتاح المسافة أو انقر &lt;b&gt;قياس&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>أخرِج القطعة الأسطوانية المعدنية، وهوِّ المنطقة المحيطة بالقطب الزجاجي، ثم أعِد القطعة الأسطوانية المعدنية إلى مكانها.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانيتين</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثوانٍ</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>لا توجد صورة</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>اكتملت المعايرة.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>أُعيد تعيين الجهاز.</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>المروحة (%1)</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>المروحة</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>القياس</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>بيانات المعايرة غير موجودة أو قديمة. يُرجى إجراء المعايرة.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>إضافة ملاحظة</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>اختيار الجهاز</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>إضافة علامة</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;يُرجى الانتظار. جارٍ التقييم في الخلفية.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>قياس كامل</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>ضع &lt;b&gt;إبهامك الأيمن (1R)&lt;/b&gt; على القطب.&lt;br /&gt;&lt;br /&gt;ثم اضغط زر &lt;b&gt;قياس&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>قياس</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>تنظيف تلقائي</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>تنظيف</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>رفع القطع الناقص</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>تحليل</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>قياس الإجهاد</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>ضع &lt;b&gt;إبهامك الأيمن&lt;/b&gt; على عدسة الجهاز ثم اضغط مفتاح المسافة أو انقر &lt;b&gt;قياس&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>قياس إصبع واحد</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>اختر الإصبع المراد قياسه</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>ضع إصبعك على عدسة الجهاز ثم اضغط مفتاح المسافة أو انقر &lt;b&gt;قياس&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>سلسلة التقاط</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>أدخل الأسطوانة المعدنية في نافذة عدسة الجهاز وانقر &lt;b&gt;بدء&lt;/b&gt;. نظّف الأسطح الزجاجية بقطعة قماش جافة قبل المعايرة.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>معاينة الصورة</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> ثانية</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>الحساب والعرض غير متاحين في الوضع غير المتصل. أجرِ قياس Varnik دون اتصال ثم سجّل الدخول إلى برنامج %1 لعرض النتائج.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>هل تريد إيقاف القياس؟</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>العلامة</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>أدخل العلامة</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>الطاقة (م)</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>ضع الجسم على عدسة الجهاز ثم اضغط مفتاح المسافة أو انقر &lt;b&gt;قياس&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>هل تريد تغيير الإصبع الحالي وإعادة الحساب؟</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>هل تريد إزالة صورة الإصبع؟</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>لتجربة البرنامج دون كاميرا، اختر نوع الجهاز «Emulator» في نافذة اختيار الجهاز (Ctrl+D).</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>اختيار الجهاز…</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>هل تريد إلغاء القياس؟ سيُفقد كل ما تم التقاطه حتى الآن.</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>يحتاج التحليل إلى %n صورة على الأقل: التُقط منها %1 حتى الآن.</numerusform>
            <numerusform>يحتاج التحليل إلى صورة واحدة على الأقل (%n): التُقط منها %1 حتى الآن.</numerusform>
            <numerusform>يحتاج التحليل إلى صورتين على الأقل (%n): التُقط منها %1 حتى الآن.</numerusform>
            <numerusform>يحتاج التحليل إلى %n صور على الأقل: التُقط منها %1 حتى الآن.</numerusform>
            <numerusform>يحتاج التحليل إلى %n صورة على الأقل: التُقط منها %1 حتى الآن.</numerusform>
            <numerusform>يحتاج التحليل إلى %n صورة على الأقل: التُقط منها %1 حتى الآن.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>قياس كامل</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>قياس الإجهاد</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>قياس إصبع واحد</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>قياس جديد</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>الوضع غير المتصل</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. أدخل اسم الشخص أو البيئة:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>أدخل الاسم وتاريخ الميلاد والجنس لمستخدم موجود تمامًا كما تظهر في حسابك. وإذا أُدخلت في حقول «العمل دون اتصال» بيانات مستخدم جديد، فسيُنشأ ملف تعريف جديد تلقائيًا عند تسجيل الدخول التالي.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>ابدأ الكتابة…</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. اختر نوع القياس:</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>استيراد بيانات قديمة</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>معلومات إضافية</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>أدخل الاسم</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>أدخل تاريخ ميلاد كاملًا</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>حُفظ القياس. لعرض النتائج، سجّل الدخول إلى البرنامج وانقر &lt;b&gt;رفع&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>يُرجى إيقاف القياس.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>الأصابع</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>حفظ جميع الصور</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>إصبع</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>الصورة %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(المعلمات)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(الأصابع)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(الإحصاءات)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>اختر مجلدًا لحفظ الصور</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Very low</source>
        <translation>منخفض جدًا</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>طبيعي</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>مرتفع جدًا</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>الجهاز القلبي الوعائي</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>القلب</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>القولون - النازل</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>القولون - السيني</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>المستقيم</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>الأعور</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>القولون - الصاعد</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>القولون - المستعرض</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>الاثنا عشر</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>اللفائفي</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>الصائم</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>البنكرياس</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>الكبد</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>المرارة</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>الغدة النخامية</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>الغدة الدرقية</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>الغدتان الكظريتان</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>العمود الفقري - المنطقة العنقية</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>العمود الفقري - المنطقة الصدرية</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>العمود الفقري - المنطقة القطنية</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>العجز</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>العصعص، منطقة الحوض الصغير</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>الجهاز البولي التناسلي</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>الكليتان</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>الأذنان، الأنف، الجيب الفكي</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>الحلق، الحنجرة، القصبة الهوائية</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>الزائدة الدودية</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>المنطقة الدماغية (الأوعية)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>الجهاز التنفسي</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>الأوعية التاجية</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>المنطقة الصدرية</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>الغدة الصنوبرية</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>الوطاء (تحت المهاد)</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>الجهاز العصبي</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>الجهاز المناعي</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>الطحال</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>العين اليمنى</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>العين اليسرى</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>الفك، الأسنان</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>المنطقة الدماغية (القشرة)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>منطقة البطن</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>العينان</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>البروستاتا</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>الجهاز البولي التناسلي (يسار)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>الجهاز البولي التناسلي (يمين)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>الكلية اليسرى</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>الكلية اليمنى</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>الجهاز التنفسي (يسار)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>الجهاز التنفسي (يمين)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>المنطقة الصدرية (يسار)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>المنطقة الصدرية (يمين)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>الرأس</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>جهاز الغدد الصماء</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>الجهاز العضلي الهيكلي</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>الجهاز الهضمي</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>يين القلب</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>يين الرئتين</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>يين الكبد</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>يين الطحال</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>يين الكليتين</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>يين التامور</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>يانغ الأمعاء الدقيقة</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>يانغ الأمعاء الغليظة</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>يانغ المرارة</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>يانغ المعدة</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>يانغ المسخّن الثلاثي</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>يانغ المثانة</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>فاتا</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>بيتا</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>كافا</translation>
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
        <translation>العصعص</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>القاطع الأول (العلوي الأيمن المركزي)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>القاطع الثاني (العلوي الأيمن الجانبي)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>الناب (العلوي الأيمن)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>الضاحك الأول (العلوي الأيمن)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>الضاحك الثاني (العلوي الأيمن)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>الرحى الأولى (العلوية اليمنى)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>الرحى الثانية (العلوية اليمنى)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>الرحى الثالثة (ضرس العقل)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>القاطع الأول (العلوي الأيسر المركزي)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>القاطع الأول (العلوي الأيسر الجانبي)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>الناب</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>الضاحك الأول (العلوي الأيسر)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>الضاحك الثاني (العلوي الأيسر)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>الرحى الأولى (العلوية اليسرى)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>الرحى الثانية (العلوية اليسرى)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>القاطع (السفلي الأيسر المركزي)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>القاطع (السفلي الأيسر الجانبي)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>الناب (السفلي الأيسر)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>الضاحك الأول (السفلي الأيسر)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>الضاحك الثاني (السفلي الأيسر)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>الرحى الأولى (السفلية اليسرى)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>الرحى الثانية (السفلية اليسرى)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>القاطع (السفلي الأيمن المركزي)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>القاطع الثاني (السفلي الأيمن الجانبي)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>الناب (السفلي الأيمن)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>الضاحك الأول (السفلي الأيمن)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>الضاحك الثاني (السفلي الأيمن)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>الرحى الأولى (السفلية اليمنى)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>الرحى الثانية (السفلية اليمنى)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>الغدد الثديية، الجهاز التنفسي</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>يين القلب</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- blood circulation&lt;br /&gt;- heart rhythm&lt;br /&gt;- consciousness and sleep&lt;br /&gt;Highest activity: 11-13 h&lt;br /&gt;Lowest activity: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the seat of the mind. Imbalance shows as palpitations, chest tightness, poor sleep, restlessness and excitability, or as sadness and a lack of joy. In balance it gives warmth, clear thinking and calm joy in contact with other people.&lt;br /&gt;</source>
        <translation>الطور: النار&lt;br /&gt;التحكّم:&lt;br /&gt;- الدورة الدموية&lt;br /&gt;- إيقاع القلب&lt;br /&gt;- الوعي والنوم&lt;br /&gt;أعلى نشاط: ١١-١٣ س&lt;br /&gt;أدنى نشاط: ٢٣-١ س&lt;br /&gt;&lt;!-- sep --&gt;يتحكّم خط طاقة القلب في الدم والأوعية، وهو مقرّ العقل. يظهر اختلاله في صورة خفقان وضيق في الصدر وسوء نوم وقلق وسرعة استثارة، أو في صورة حزن وفقدان للبهجة. وفي حالة التوازن يمنح الدفء وصفاء التفكير والفرح الهادئ في التواصل مع الناس.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>يين الرئتين</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>الطور: المعدن&lt;br /&gt;التحكّم:&lt;br /&gt;- التنفس&lt;br /&gt;- الجلد وشعر الجسم&lt;br /&gt;- الدفاع ضد المؤثرات الخارجية&lt;br /&gt;أعلى نشاط: ٣-٥ س&lt;br /&gt;أدنى نشاط: ١٥-١٧ س&lt;br /&gt;&lt;!-- sep --&gt;يتحكّم خط طاقة الرئتين في النَّفَس والطاقة المستمدّة من الهواء، وينشر الطاقة الواقية على الجلد. يظهر اختلاله في صورة سعال وضيق في التنفس ونزلات برد متكرّرة وجفاف في الجلد وحزن وانطواء. وفي حالة التوازن يمنح تنفسًا عميقًا ومقاومة جيدة والقدرة على التخلّي.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>يين الكبد</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>الطور: الخشب&lt;br /&gt;التحكّم:&lt;br /&gt;- تخزين الدم&lt;br /&gt;- التدفّق الحر للطاقة&lt;br /&gt;- الأوتار والعينان&lt;br /&gt;أعلى نشاط: ١-٣ س&lt;br /&gt;أدنى نشاط: ١٣-١٥ س&lt;br /&gt;&lt;!-- sep --&gt;يُبقي خط طاقة الكبد طاقة الجسم كله متدفّقة، ويخزّن الدم في أثناء الراحة. يظهر اختلاله في صورة سرعة انفعال وغضب وصداع وتوتر عضلي وتعب العينين واضطراب الهضم. وفي حالة التوازن يمنح المرونة والخطط التي تُنفَّذ والمزاج المتّزن.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>يين الطحال</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>الطور: الأرض&lt;br /&gt;التحكّم:&lt;br /&gt;- الهضم والامتصاص&lt;br /&gt;- العضلات والأطراف&lt;br /&gt;- إبقاء الدم داخل الأوعية&lt;br /&gt;أعلى نشاط: ٩-١١ س&lt;br /&gt;أدنى نشاط: ٢١-٢٣ س&lt;br /&gt;&lt;!-- sep --&gt;يحوّل خط طاقة الطحال الطعام إلى طاقة ودم ويوزّعهما في الجسم. يظهر اختلاله في صورة انتفاخ وتعب بعد الوجبات وثقل في الأطراف وكدمات وأفكار قلقة تدور في حلقة. وفي حالة التوازن يمنح شهية جيدة وعضلات قوية وذهنًا صافيًا مركّزًا.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>يين الكليتين</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>الطور: الماء&lt;br /&gt;التحكّم:&lt;br /&gt;- توازن الماء&lt;br /&gt;- العظام والأسنان والسمع&lt;br /&gt;- النمو والتكاثر&lt;br /&gt;أعلى نشاط: ١٧-١٩ س&lt;br /&gt;أدنى نشاط: ٥-٧ س&lt;br /&gt;&lt;!-- sep --&gt;يحفظ خط طاقة الكليتين مخزون الطاقة الفطري الذي تستمدّ منه جميع الأعضاء الأخرى. يظهر اختلاله في صورة ضعف أسفل الظهر والركبتين وبرودة القدمين وطنين الأذنين وكثرة التبوّل والخوف. وفي حالة التوازن يمنح القدرة على التحمّل وقوة الإرادة وقوة تدوم حتى الشيخوخة.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>يين التامور</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>الطور: النار&lt;br /&gt;التحكّم:&lt;br /&gt;- حماية القلب&lt;br /&gt;- الدورة الدموية&lt;br /&gt;- العلاقات العاطفية&lt;br /&gt;أعلى نشاط: ١٩-٢١ س&lt;br /&gt;أدنى نشاط: ٧-٩ س&lt;br /&gt;&lt;!-- sep --&gt;يحمي خط طاقة التامور القلب من الصدمات الخارجية والداخلية، ويتحكّم في القرب من الآخرين. يظهر اختلاله في صورة ضيق في الصدر وخفقان عند الإجهاد ومشاعر مجروحة وصعوبة في الانفتاح. وفي حالة التوازن يمنح علاقات دافئة قائمة على الثقة وحماية عاطفية.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>يانغ الأمعاء الدقيقة</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>الطور: النار&lt;br /&gt;التحكّم:&lt;br /&gt;- فصل النقي عن غير النقي&lt;br /&gt;- امتصاص الطعام&lt;br /&gt;- وضوح الحكم&lt;br /&gt;أعلى نشاط: ١٣-١٥ س&lt;br /&gt;أدنى نشاط: ١-٣ س&lt;br /&gt;&lt;!-- sep --&gt;يفرز خط طاقة الأمعاء الدقيقة ما يتلقّاه الجسم من طعام وانطباعات على حدّ سواء. يظهر اختلاله في صورة ألم في البطن وضعف الامتصاص وألم في الكتف والرقبة وصعوبة في تمييز المهم. وفي حالة التوازن يمنح حكمًا سليمًا وهضمًا جيدًا.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>يانغ الأمعاء الغليظة</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>الطور: المعدن&lt;br /&gt;التحكّم:&lt;br /&gt;- الإخراج&lt;br /&gt;- امتصاص الماء في القولون&lt;br /&gt;- التخلّي&lt;br /&gt;أعلى نشاط: ٥-٧ س&lt;br /&gt;أدنى نشاط: ١٧-١٩ س&lt;br /&gt;&lt;!-- sep --&gt;يُخرج خط طاقة الأمعاء الغليظة ما لم يعد الجسم بحاجة إليه. يظهر اختلاله في صورة إمساك أو إسهال ومشكلات جلدية وألم في الأسنان وانسداد الأنف والتمسّك بالماضي. وفي حالة التوازن يمنح الخفّة والاستعداد للجديد.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>يانغ المرارة</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>الطور: الخشب&lt;br /&gt;التحكّم:&lt;br /&gt;- إفراز الصفراء&lt;br /&gt;- اتخاذ القرارات&lt;br /&gt;- جانبا الجسم&lt;br /&gt;أعلى نشاط: ٢٣-١ س&lt;br /&gt;أدنى نشاط: ١١-١٣ س&lt;br /&gt;&lt;!-- sep --&gt;يدعم خط طاقة المرارة الكبد ويمنح الشجاعة لاتخاذ القرار. يظهر اختلاله في صورة طعم مرّ في الفم وضعف هضم الدهون وصداع نصفي في الصدغين وألم على جانبي الجسم وتردّد. وفي حالة التوازن يمنح الشجاعة وقرارات سريعة وسليمة.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>يانغ المعدة</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>الطور: الأرض&lt;br /&gt;التحكّم:&lt;br /&gt;- استقبال الطعام وإنضاجه&lt;br /&gt;- الشهية&lt;br /&gt;- دفع الطعام إلى الأسفل&lt;br /&gt;أعلى نشاط: ٧-٩ س&lt;br /&gt;أدنى نشاط: ١٩-٢١ س&lt;br /&gt;&lt;!-- sep --&gt;يستقبل خط طاقة المعدة الطعام ويهيّئه للطحال. يظهر اختلاله في صورة حرقة في المعدة وغثيان وتجشّؤ وشهية زائدة أو ناقصة وألم في مقدّمة الساقين. وفي حالة التوازن يمنح شهية صحية والشعور بالتغذية الجيدة.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>يانغ المسخّن الثلاثي</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>الطور: النار&lt;br /&gt;التحكّم:&lt;br /&gt;- حرارة الجسم&lt;br /&gt;- مسارات الماء&lt;br /&gt;- تنسيق تجاويف الجسم الثلاثة&lt;br /&gt;أعلى نشاط: ٢١-٢٣ س&lt;br /&gt;أدنى نشاط: ٩-١١ س&lt;br /&gt;&lt;!-- sep --&gt;يربط خط طاقة المسخّن الثلاثي بين الصدر والبطن العلوي والبطن السفلي، ويحفظ توازن حرارتها وسوائلها. يظهر اختلاله في صورة شعور بالبرد أو الحر في أجزاء من الجسم وتورّم وميل إلى نزلات البرد وضعف التكيّف مع التغيير. وفي حالة التوازن يمنح حرارة جسم متّزنة وقدرة جيدة على التكيّف.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>يانغ المثانة</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>الطور: الماء&lt;br /&gt;التحكّم:&lt;br /&gt;- تخزين البول وإخراجه&lt;br /&gt;- الظهر والعمود الفقري&lt;br /&gt;- الجهاز العصبي&lt;br /&gt;أعلى نشاط: ١٥-١٧ س&lt;br /&gt;أدنى نشاط: ٣-٥ س&lt;br /&gt;&lt;!-- sep --&gt;يمتدّ خط طاقة المثانة على طول الظهر كله ويلامس نقاط كل الأعضاء. يظهر اختلاله في صورة ألم الظهر وتيبّس الرقبة وكثرة التبوّل أو ألمه والتوتر والخوف. وفي حالة التوازن يمنح ظهرًا مسترخيًا وأعصابًا ثابتة ومرونة.&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>إعداد الصفحة</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>حجم الصفحة</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>الهوامش</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>أرقام الصفحات</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>عرض أرقام الصفحات</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>الموضع العمودي</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>الموضع الأفقي</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>الرأس والتذييل</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>الرأس</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>التذييل</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1×%2 مم (%3×%4 بوصة)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 بوصة</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>اختر صورة</translation>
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
        <translation>الأصابع</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>عرض الصورة الأصلية</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>تحليل قياس الطاقة</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(المعلمات)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(تحليل قياس الطاقة)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(الأصابع)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشا</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>الفقرات</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>الأسنان</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>الإنياغرام</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>يين يانغ</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>الأعضاء والأجهزة</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>الأصابع والقطاعات</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>حدّد خيارًا واحدًا على الأقل</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشا</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>يين يانغ</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>الأعضاء والأجهزة</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>الأصابع والقطاعات</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>يتعذّر تحويل الصورة إلى تدرّج الرمادي.</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>لا توجد صورة لقراءتها.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>تتعذّر قراءة الصورة: لم يُتعرَّف على تنسيقها أو حجمها.</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>تذكر الصورة أن حجمها %1×%2 بكسل؛ ولا تُقرأ الصور الأكبر من %3×%3.</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>لم تُقرأ الصورة ذات الحجم %1×%2 بكسل: فمع الصور المقروءة قبلها ستتجاوز %3 ميبيبايت، وهو الحد المسموح لصور ملف واحد بعد فك ترميزها.</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>يتعذّر فك ترميز الصورة: %1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>يتعذّر فتح ملف الصورة: %1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>لا توجد صورة لكتابتها.</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>لا تُقرأ الصورة: بياناتها لا تطابق الحجم %1×%2 بكسل الذي يذكره رأسها.</translation>
    </message>
</context>
<context>
    <name>PlotNavigator</name>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>تكبير مقياس X</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>تصغير مقياس X</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>تكبير مقياس Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>تصغير مقياس Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>إلى البداية</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>إلى النهاية</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>القائمة فارغة</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;عام&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;اسم الملف&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;تاريخ الإنشاء&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;تاريخ التعديل&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;معلومات المستخدم&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;الاسم&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;الجنس&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;تاريخ الميلاد&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;إضافة ملاحظة&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>أدخل الاسم</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
    <message>
        <source>Not enough free disk space</source>
        <translation>لا توجد مساحة كافية على القرص</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>يحتاج %1 إلى مساحة فارغة إضافية. يُرجى تحرير مساحة على القرص بحذف الملفات القديمة أو غير الضرورية.

المساحة الفارغة %2 (%3)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>ملفات Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>تصدير إلى CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>حفظ بتنسيق PDF</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>بايت</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>ك.بايت</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>م.بايت</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ج.بايت</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>تعذّر فتح «%1»</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
</context>
<context>
    <name>QVReport</name>
    <message>
        <source>List empty</source>
        <translation>القائمة فارغة</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>اختيار…</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>المزيد…</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>الجهاز متصل</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>جارٍ الاتصال بالمضيف</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>تم إنشاء الاتصال عن بُعد</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>تم إغلاق الاتصال عن بُعد</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>خطأ في الاتصال: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>قراءة البايتات… %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>كتابة البايتات… %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>جارٍ تعيين معلمات معالجة الصورة…</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>لم يُعثر على هذا القياس في خدمة الويب.</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>لم يُحسب هذا القياس بعد.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>تعذّر على خدمة الويب حساب هذا القياس.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>تعذّر على خدمة الويب حساب هذا القياس: %1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>لم يُحسب هذا القياس بعد، أو أن خدمة الويب مشغولة. حاول مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>رفضت خدمة الويب التنزيل. سجّل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>تعذّر على خدمة الويب إرسال هذا القياس (الخطأ %1).</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>لم تستجب خدمة الويب في الوقت المحدد. تحقّق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>تعذّر الوصول إلى خدمة الويب. تحقّق من الاتصال بالإنترنت.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_ar.html</translation>
    </message>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_ar.html</translation>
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
        <translation>تغيير حجم الصورة</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>عرض الصورة</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>ارتفاع الصورة</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>الحفاظ على النسبة</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>ي</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>م</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>يتعذّر إنشاء القياس على الخادم، يُرجى الاتصال بالمسؤول.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>اسم الدخول أو كلمة المرور غير صحيح. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>كلمة المرور غير صحيحة، حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>تم رفض الوصول.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>تحقّق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>رفض الخادم إنشاء القياس (الخطأ %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>خطأ في الاتصال بالخادم.
تحقّق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>لم يقبل الخادم صورة الإصبع (الخطأ %1).</translation>
    </message>
    <message>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>كل ثانية</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>كل ثانيتين</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>كل 3 ثوانٍ</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>كل 4 ثوانٍ</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>كل 5 ثوانٍ</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>كل 10 ثوانٍ</translation>
    </message>
    <message>
        <source>Every 20 seconds</source>
        <translation>كل 20 ثانية</translation>
    </message>
    <message>
        <source>Every 30 seconds</source>
        <translation>كل 30 ثانية</translation>
    </message>
    <message>
        <source>Every 60 seconds</source>
        <translation>كل 60 ثانية</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>ديناميكي</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>تعذّر حفظ صورة الإصبع على القرص: %1
تبقى في الذاكرة وتُحفظ مع الصورة التالية. يُرجى تحرير بعض المساحة على القرص.</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>انتهى القياس قبل انقضاء وقت التحضير (بالثواني: %n): لم يُسجَّل شيء، لذا لم يُحفظ شيء.</numerusform>
            <numerusform>انتهى القياس قبل انقضاء وقت التحضير (بالثواني: %n): لم يُسجَّل شيء، لذا لم يُحفظ شيء.</numerusform>
            <numerusform>انتهى القياس قبل انقضاء وقت التحضير (بالثواني: %n): لم يُسجَّل شيء، لذا لم يُحفظ شيء.</numerusform>
            <numerusform>انتهى القياس قبل انقضاء وقت التحضير (بالثواني: %n): لم يُسجَّل شيء، لذا لم يُحفظ شيء.</numerusform>
            <numerusform>انتهى القياس قبل انقضاء وقت التحضير (بالثواني: %n): لم يُسجَّل شيء، لذا لم يُحفظ شيء.</numerusform>
            <numerusform>انتهى القياس قبل انقضاء وقت التحضير (بالثواني: %n): لم يُسجَّل شيء، لذا لم يُحفظ شيء.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 مفقود</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>تعذّر تشغيله</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>انتهى بالإشارة %1</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>انتهى برمز الخروج %1</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>اختيار الجهاز</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>الاختيار من القائمة:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>نوع الجهاز</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>اسم الجهاز</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>الجهاز المختار:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>اختر جهازًا مناسبًا</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>أدخل اسم المجلد</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>اختر مجلدًا صالحًا</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>أيقونات كبيرة في شريط الأدوات</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>المراكز العصبية</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>عرض ملوّن</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>عرض بسيط</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>الرسوم البيانية</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>معلمات الرسم البياني</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> نقطة</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>التدريج</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>عرض الثواني</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>عرض النقاط</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>العلامات الرئيسية</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>علامات المقارنة</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>لون العلامات</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>لون التحديد</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>فاتحة</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>colour theme</comment>
        <translation>داكنة</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>مشاركة الصورة</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>رابط</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Please enter email address</source>
        <translation>أدخل عنوان البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>أدخل عنوان البريد الإلكتروني للمستلم.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>عنوان البريد الإلكتروني غير صالح.</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>حدث خطأ أثناء المشاركة.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>تم إرسال الرسالة.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>غامق</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>محاذاة إلى اليسار</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>توسيط</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>محاذاة إلى اليمين</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>لون الخط</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>اختيار الخط</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>المحرّر الصغير</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>موسيقى الشاكرات</translation>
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
        <translation>نمط الحياة</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>الأيقونة</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>العلوية</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>السفلية</translation>
    </message>
</context>
<context>
    <name>TimeSeriesWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>تعديل العلامات</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>طباعة الكل</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>حفظ المحدّد</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>حفظ المحدّد في ملف جديد</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>طباعة المحدّد</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>لا يمكن للعيّنات المحدّدة أن تحلّ محل القياس الذي أُخذت منه. اختر ملفًا آخر.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>هل تريد قص المحدّد؟</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>تم تعديل الملف.
هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Physical cycle</source>
        <translation>الدورة الجسدية</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>الدورة العاطفية</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>الدورة الذهنية</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>النطاق الزمني:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>المعلمة</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>مقياس تلقائي</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>الإجهاد</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>الإيقاعات الحيوية</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>ضبط الجهاز</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>تعذّر تشغيل برنامج التحديث %1: %2. يستمر Lumivex في العمل.</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>لم يُرفع</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>تم الرفع</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>جارٍ الرفع…</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>القياسات غير المتصلة</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>رفع</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>خطأ في تحميل الملف %1</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>اسم الدخول أو كلمة المرور غير صحيح. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>كلمة المرور غير صحيحة، حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>بيانات القياس خاطئة ولا يمكن حسابها.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>تم رفض الوصول.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>تحقّق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>خطأ في الاتصال بالخادم. تحقّق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>هل تريد حذف القياس؟</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>قياس كامل</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>إصبع واحد</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>قياس الإجهاد</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>وضع التوتر</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>ديناميكي</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>تحليل قياس الطاقة</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>الفقرات</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>الإجمالي</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Invalid video file name, frame rate or frame size</source>
        <translation>اسم ملف الفيديو أو معدّل الإطارات أو حجم الإطار غير صالح</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>تعذّر إعداد ملف الفيديو %1</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>%1 ليس فيديو قابلًا للقراءة</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>مقاطع الفيديو</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>إجمالي عدد الملفات 100 / الحجم 400 م.بايت / المساحة الفارغة 10 ج.بايت</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>تصدير الإطارات</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>يُرجى الانتظار ريثما تُصدَّر الإطارات</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>إجمالي عدد الملفات: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>المساحة الفارغة: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>اختر مجلدًا لحفظ الفيديو</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>لم تُحفظ مقاطع الفيديو هذه (ربما يوجد ملف بالاسم نفسه):
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>خطأ في تصدير الإطارات من الملف «%1»</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>هل تريد حذف الملف؟</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>تعذّر حذف مقاطع الفيديو هذه:
%1</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>ملفات %1 (*.lvd);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>حفظ القياس باسم آخر</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>عرض الإصبع</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>عرض القطاعات</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>عرض المحيطات</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>حجم الصورة</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>أبعاد القطع الناقص</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>نصف قطر الدائرة الداخلية</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>المساحة (م)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>الطاقة (م)، ×10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>متوسط شدة التوهّج</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>الضجيج الداخلي</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>الضجيج الداخلي، %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>طول المحيط الداخلي</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>نصف قطر المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>طول المحيط الخارجي</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>نصف قطر المحيط الخارجي</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>معامل الإنتروبيا</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>معامل الشكل</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>معلمات الطيف</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>الشدة القصوى</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>الشدة الدنيا:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>متوسط الشدة:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>شدة الذروة:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>عرض الطيف:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>موضع المدرّج التكراري</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>الشدة:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>عدد البكسلات:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>مستوى الأسود</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>الكسب</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>طاقة التفريغ</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردّد</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>مستوى القدرة</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>التأخير</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>التقديم</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>الطيف</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>خط التساوي</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>عرض الصورة الأصلية</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>جميع القطاعات</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>إصبع</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>حفظ صورة الإصبع</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;المساحة&lt;/b&gt; - كمية كمّات الضوء التي يولّدها الجسم بوحدات الحاسوب (البكسلات).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;المساحة (م)&lt;/b&gt; - نسبة مساحة توهّج LUMIVEX-gram إلى مساحة توهّج أسطوانة المعايرة (لقطاع أو للصورة كاملة).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;المساحة المعيارية &lt;/b&gt;- نسبة مساحة LUMIVEX-gram إلى مساحة الشكل البيضاوي الداخلي.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;الشدة&lt;/b&gt; - متوسط طاقة الانبعاث الضوئي بوحدات الحاسوب.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;الضجيج الداخلي&lt;/b&gt; - كمية الضوء داخل المحيط الداخلي لـ LUMIVEX-gram، وهي سمة لنشاط الكائن الحي.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;الطاقة&lt;/b&gt; - طاقة الضوء بوحدة 10&lt;sup&gt;-2&lt;/sup&gt; جول.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;الطاقة (م)&lt;/b&gt; - الطاقة مصحّحة وفق الحجم الزاوي للقطاعات.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC (معامل الإنتروبيا)&lt;/b&gt; - نسبة المحيط الخارجي لـ LUMIVEX-gram إلى المحيط الداخلي.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;FC (معامل الشكل)&lt;/b&gt; - يُحسب وفق المعادلة: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S، حيث L طول المحيط الخارجي لـ LUMIVEX-gram وS مساحة LUMIVEX-gram.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>معايير المعلمات المحسوبة لقطاع أو للصورة كاملة.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>الطاقة (م)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>منخفض جدًا</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>فوق الطبيعي</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>عرض السجلات</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>اكتب للبحث…</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>البحث إلى الأمام</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>البحث إلى الخلف</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>مطابقة حالة الأحرف</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>كلمات كاملة</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>The log file %1 could not be emptied.</source>
        <translation>تعذّر إفراغ ملف السجل %1.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>تعذّر تحميل نوافذ البرنامج (الوحدة %1 بجانب البرنامج): %2</translation>
    </message>
</context>
<context>
    <name>XlsxWriterLibrary</name>
    <message>
        <source>XLSX tables</source>
        <translation>جداول XLSX</translation>
    </message>
</context>
<context>
    <name>YinYangWidgetPrivate</name>
    <message>
        <source>Yang</source>
        <translation>يانغ</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>يين</translation>
    </message>
</context>
<context>
    <name>ZovEmulator</name>
    <message>
        <source>Battery</source>
        <translation>البطارية</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>المروحة قيد التشغيل</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>مهلة المروحة</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>القدرة</translation>
    </message>
</context>
<context>
    <name>ZovLumivex</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>مستوى الأسود [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>الكسب [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>طاقة التفريغ [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>التردّد، ×100 هرتز</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>مستوى القدرة [0..100]</translation>
    </message>
</context>
<context>
    <name>ZovLumivex3</name>
    <message>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>نوع الجهاز</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>مستوى القدرة</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>التقديم</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>مستوى الأسود</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردّد</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>البطارية</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>الكبل</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>المروحة قيد التشغيل</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>مهلة المروحة</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>القص الأيسر</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>إضافة شخص</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>إضافة ملاحظة</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>تعديل بيانات الشخص</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>أدخل الاسم</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>يرجى إدخال تاريخ الميلاد كاملًا (اليوم والشهر والسنة) أو تركه فارغًا</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>لا يمكن أن يكون تاريخ الميلاد في المستقبل</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>يمكن أن يتكون الاسم من %1 حرفًا على الأكثر</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>يمكن أن تتكون الملاحظة من %1 حرفًا على الأكثر</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>العلامات</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>هل تريد حذف العلامة؟</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>جول</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>التوازن</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>تعديل العلامة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>أدخل الاسم</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>تأكّد من أن الإصبعين %1 و%2 مضغوطان بالقوة نفسها وفي الموضع الصحيح: أحجام الصور مختلفة كثيرًا.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>تحقّق من الضغط ومن صحة وضع الأصابع على القطب (%1). يجب ألا يكون حجم القطع الناقص المرسوم داخل الإبهام أصغر منه في الأصابع الأخرى.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>تحقّق من الضغط ومن صحة وضع السبّابة والوسطى والبنصر على القطب (%1). يجب أن تكون أحجام القطوع الناقصة المرسومة متقاربة تقريبًا.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>تحقّق من الضغط ومن صحة وضع الأصابع على القطب (%1). يجب ألا يكون حجم القطع الناقص المرسوم داخل الخنصر أكبر منه في الأصابع الأخرى.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>اليسرى واليمنى</translation>
    </message>
    <message>
        <source>left</source>
        <translation>اليسرى</translation>
    </message>
    <message>
        <source>right</source>
        <translation>اليمنى</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>تحقّق من الوضع العمودي للخط الأزرق في الأصابع التالية: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>جزء من توهّج الإصبع مقطوع! حرّك الأصابع التالية أقرب إلى مركز إطار الصورة: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>تأكّد من أن الإصبعين موضوعان بشكل صحيح: أحجام الصور مختلفة كثيرًا.</translation>
    </message>
</context>
</TS>
