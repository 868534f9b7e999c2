<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>請輸入標籤</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> 小時</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> 分鐘</translation>
    </message>
    <message>
        <source> second</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Energy L</source>
        <translation>能量 左</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>能量 右</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>形狀係數 左</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>形狀係數 右</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>左側能量佔優</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>右側能量佔優</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>復原力</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>能量儲備</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>交感/副交感平衡</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>左側失衡器官數</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>右側失衡器官數</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>偏低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>偏高</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>偏高</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>很高</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>過高</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>中等</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>很低</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>偏低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>偏低</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>中等</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>正常</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>偏低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>偏高</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>顯示除錯資訊</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>日</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>月</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>年</translation>
    </message>
</context>
<context>
    <name>AreaStatistics</name>
    <message>
        <source>Begin</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>能量檢視詳情</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均輝光強度</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>將滑鼠停留在各能量檢視影像上，選擇要檢視的器官或系統。</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1，彩色影像</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1，黑白影像</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>左側檢視</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>正面檢視</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>右側檢視</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>顯示平衡檢視</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>之前 – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>之後 – %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>將滑鼠停留在各脈輪上檢視說明</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>儲存能量場</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>（能量場）</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>（脈輪）</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>比較能量場</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>所有系統</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>體力週期</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>情緒週期</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>智力週期</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物節律</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>顯示範圍：從</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>指令碼編輯器</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>原始碼</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>輸入以搜尋參數…</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>全部執行</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>匯出手指影像</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>文件已修改。
是否儲存變更？</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>開啟指令碼</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>指令碼 (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>儲存指令碼</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>指令碼已停止：執行時間超過 %1 秒。</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>第 %1 行出現未攔截的例外：%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 的結果&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>選擇儲存圖片的目錄</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>無法寫入圖片：
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[已省略 %n 段輸出]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>無法啟動指令碼引擎：%1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>未攔截的例外：%1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>指令碼已停止。</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>指令碼已終止：它所需記憶體超過了指令碼引擎可使用的 %1 MiB（設定項目「calcscript/memoryLimit」）。</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>指令碼引擎發生錯誤：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>有 %n 個圖片視窗未開啟：每次執行最多開啟 %1 個。</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>指令碼引擎已隨指令碼一同結束：之前執行保留的內容已遺失。</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>校正失敗。請檢查校正纜線的連線後重試。如果問題仍然存在，請聯絡當地代理商。</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>無法校正裝置。</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>資料計算時發生錯誤。請重試。</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>鈦圓柱體位置不正確。</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>裝置未連線</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>影像尺寸</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>橢圓尺寸</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>內圓半徑</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>正規化面積</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均輝光強度</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>內部雜訊</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>內部雜訊，%</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>內輪廓長度</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>內輪廓半徑</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外輪廓長度</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外輪廓半徑</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>熵係數</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形狀係數</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大強度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小強度：</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均強度：</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>峰值強度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>光譜寬度：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>直方圖位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>像素數：</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>分析區域半徑</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>光譜參數</translation>
    </message>
    <message>
        <source>Capture settings</source>
        <translation>擷取設定</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量調色盤</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>對比度調色盤</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>橢圓位置</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光譜</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>顯示扇區</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>重設橢圓位置</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>顯示輪廓</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>擷取影像</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>裝置參數</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>動態</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>錄製影片</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>沒有符合「%1」的卡片。</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>沒有帶有所選標籤的卡片。</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>卡片清單</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>新增卡片</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>依標籤篩選</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>貼上量測</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>輸入以搜尋…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>刪除使用者 &lt;b&gt;%1&lt;/b&gt;？</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>結論</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>M</source>
        <translation>男</translation>
    </message>
    <message>
        <source>F</source>
        <translation>女</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>脈輪序號</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>脈輪名稱</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>中樞名稱</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>在身體層面的投射</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>關鍵字</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>所主導的情感</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>心理層面</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>身體層面</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>功能表現</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>調理脈輪的效果</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>替代顏色</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>對齊度</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>海底輪</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>神經系統中樞 1</translation>
    </message>
    <message>
        <source>red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>位於肛門與生殖器之間的脊椎末端，會陰區域</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>生命力、力量、耐力</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>土</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>大地的能量</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>嗅覺</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>生存本能、安全感、踏實感、耐心、對生活的信任</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>脊椎、骨骼、腿和腳、大腸、直腸、腎臟</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>為身體提供生命能量，支持耐力、免疫力、骨骼強度以及廢物排出</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>增強穩定感和安全感，提高身體耐力，幫助在壓力下保持冷靜</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>腎上腺、腎臟、直腸、大腸、脊椎、下肢及整個骨骼系統</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>恐懼、不安全感、缺乏精力、無根感</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>貪婪、固執、執著於物質</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>生殖輪</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>神經系統中樞 2</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>臍下 4–6 公分，恥骨高度</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>吸引力、物質創造力</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>生命的能量</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>味覺</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>情感、感性、創造力、生活樂趣、接受變化和享受快樂的能力</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>生殖器官、膀胱、腎臟、淋巴</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>調節體液、生殖與性能量</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>開啟通往情感和創造衝動的通道，增強吸引力，幫助人毫無負疚地享受生活</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>生殖系統、膀胱、腎臟、淋巴系統、體液平衡</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>情感冷漠、負疚感、慾望喪失</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>情感依賴、焦躁不安、縱情享樂</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>太陽神經叢輪</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>神經系統中樞 3</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>臍上 5–7 公分，太陽神經叢</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>意志、毅力、力量、決心</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>道德</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>視覺</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>意志力、自尊、個人力量、抱負、自律、責任感</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>胃、肝臟、膽囊、胰臟、脾臟、小腸</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>主管消化和新陳代謝，在全身分配能量，並保持體溫穩定</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>培養自信和決心，使人更容易設定目標並實現目標，在必要時說「不」，主動行動而不是等待；它還支持消化、體重穩定，以及讓人在他人壓力下堅持自己道路的內在力量</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>胃、肝臟、膽囊、胰臟、脾臟、小腸及整個消化道</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>自我評價低、優柔寡斷、依賴他人意見</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>控制慾、憤怒、完美主義、過度勞累</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>心輪</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>神經系統中樞 4</translation>
    </message>
    <message>
        <source>green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>胸腔中央</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>愛、善良、同情、和諧</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>風</translation>
    </message>
    <message>
        <source>love</source>
        <translation>愛</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>觸覺器官</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>愛、同情、寬恕、接納自己和他人、情緒平衡</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>心臟、肺、胸腺、循環系統、乳房、手臂和雙手、上背部、肩部</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>調控心臟和血液循環、呼吸及免疫防禦，並連接下部和上部脈輪，使其協調平衡地運作</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>向他人敞開心扉，幫助寬恕舊日傷痛，接納本來的自己；人際關係變得更溫暖、更真誠，孤獨和嫉妒失去力量，人感到自己是周圍世界的一部分；在身體層面，它使呼吸順暢、心律平穩，並支持免疫系統和血液循環</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>孤獨、害怕受傷、無法接受愛</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>嫉妒、佔有式的愛、為他人犧牲自己</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>喉輪</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>神經系統中樞 5</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>天藍色</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>頸根部，胸腺</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>創造力、和諧、沉著、自我實現</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>乙太</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>創造力</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>聽覺</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>自我表達、溝通、真誠、創造性的言語、傾聽能力</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>咽喉、甲狀腺、聲帶、頸部、口腔、耳朵</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>主管言語和聽覺、甲狀腺和代謝速率、上呼吸道，以及表達思想和情感的能力</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>釋放聲音，幫助人平靜地說出自己的真實想法，並被他人傾聽和理解</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>甲狀腺和甲狀旁腺、咽喉、喉部、頸部、耳朵、上呼吸道</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>羞怯、表達困難、害怕被評判</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>多嘴、傲慢、不傾聽他人</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>眉心輪</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>神經系統中樞 6</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>大腦中心，松果體</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>智慧、意志</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>光</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>心智、直覺</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>直覺</translation>
    </message>
    <message>
        <source>intuition, imagination, insight, clarity of thought, memory, concentration and wisdom</source>
        <translation>直覺、想像力、洞察力、思維清晰、記憶、專注和智慧</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>大腦、眼睛、腦下垂體和松果體、神經系統</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>主管思維、記憶和專注、視覺，以及透過腦下垂體進行的荷爾蒙調節；它使人看清事件之間的關聯，預見其發展，並及時做出決定</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>提高注意力和記憶力，發展直覺和想像力，幫助人從整體上看待局面；思路更清晰，睡眠更深沉，做決定時疑慮更少</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>大腦、眼睛、鼻子、腦下垂體和松果體、荷爾蒙系統，以及對睡眠和覺醒的中樞調節</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>思維混亂、記憶力差、缺乏想像力</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>沉溺於幻想、頭痛、思慮過度</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>頂輪</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>神經系統中樞 7</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>頭頂，顱頂</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>宇宙感知、超意識、合一</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>意志、意識、創造力</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>集體心智</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>靈性、合一感、更高的意識、內心平靜、生命的意義</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>大腦皮質、中樞神經系統、松果體、皮膚</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>將人與整體相連，賦予意義感和目標感，透過松果體調節身體節律，並協調所有其他中樞及神經系統的工作</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>帶來內心的平靜和成為更宏大整體一部分的感覺；人在所做的事情中找到意義，憂慮不再糾纏，所有其他脈輪的能量被匯聚起來，導向成長與創造</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>大腦皮質、中樞和周邊神經系統、松果體、皮膚、睡眠與活動的晝夜節律，以及身體的整體協調</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>冷漠、失去意義感、孤立</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>脫離日常生活、精神上的驕傲</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>自主神經系統中樞</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>受調控的器官和系統：</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>心理層面：</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>心身醫學方法</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>Lumivex 軟體以沿脊椎分佈的七個中樞的形式顯示身體能量，即阿育吠陀醫學中的脈輪。脈輪扇區不同於用於器官和系統的手指扇區：每個脈輪彙集了阿育吠陀傳統歸屬於它的多個手指的扇區。</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>中樞的大小表示其扇區的能量。中樞的平衡是左手與右手之間的差異：偏向一側的中樞從該側的手獲得更多能量。</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>軸線周圍的通道表示中樞偏離正常值的程度：在灰色或綠色通道內，偏離屬於正常；在黃色通道內為中等；在紅色通道內為較高。</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>偏向圖片左側表示內傾，即中樞能量向內轉；偏向圖片右側表示外傾，即能量向外表達。下文為每個脈輪分別描述了這兩種極端情況。</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>脈輪 %1（%2）</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>極端內傾：</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>極端外傾：</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>應用</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>錯誤：無法啟動變調器。</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>錯誤：無法存取輸入串流以進行讀取</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>輸入檔案使用了不支援的編碼。</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>錯誤：聲音樣本超過四分鐘。</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>錯誤：檔案「%1」不含聲音。</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>錯誤：無法存取輸出檔案串流。</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>錯誤：無法開啟檔案「%1」以進行寫入。</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>錯誤：無法開啟檔案「%1」以進行讀取。</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>寫入 WAV 檔案時發生錯誤。</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
僅支援 8 位元或 16 位元取樣的 WAV 檔案。無法開啟 %1 位元取樣格式的 WAV 檔案。</translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>輸入檔案已損毀或不是 WAV 檔案</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>錯誤：WavInFile::read(char*, int) 僅適用於 8 位元取樣。</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>錯誤：WavOutFile::write(const char*, int) 僅接受 8 位元取樣。</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>對齊度</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>不對稱</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>對齊度</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>平均能量</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>神經中樞資訊</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>脈輪資訊</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>對齊度</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>面向他人</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>社交生活</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>外傾</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>家庭</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>面向自己</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>內在情感</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>內傾</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>脈輪動態</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>脈輪不對稱 %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量調色盤</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>對比度調色盤</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>透過比較三次連續量測，您可以獲得附加資訊以及對心理情緒狀態的分析。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>從比較中移除？</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>建立時間（時長）</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Very low</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>很高</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>示意圖</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>雲圖</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>神經動力學特徵</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>能量圖</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面積圖</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>神經動力學</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>中間</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>彩色檢視</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神經中樞</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>左側能量</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>正面能量</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>右側能量</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>脈輪對齊度</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>神經中樞對齊度</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>比較 %1 – 圖表</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>比較 %1 – 示意圖</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>比較 %1 – 雲圖</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>比較 %1 – 統計</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>比較 %1</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>比較能量場</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>比較圖</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>平衡 %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>比較能量場</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>比較參數</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>正在載入…（%1/%2）</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>完整影像</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>能量儲備</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>不再顯示此訊息</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>列印預覽</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存為 PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 檔案 (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>無法開啟檔案：%1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>檔案中沒有量測。</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>檔案中沒有量測資訊。</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>檔案中有 %n 張圖片無法讀取：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>以及其他 %n 項。</numerusform>
        </translation>
    </message>
    <message>
        <source>M</source>
        <translation>男</translation>
    </message>
    <message>
        <source>F</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>能量偏差</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>牙齒</translation>
    </message>
    <message>
        <source>#%1 %2</source>
        <translation>第 %1 號 %2</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>陰</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>陽</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官和系統</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>器官</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>手指和扇區</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>扇區</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>檔案大小為 %1 位元組；大於 %2 位元組的檔案不會開啟（data/maxFileSize）。</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>日</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>月</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>年</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>日期篩選</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Device config</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光譜</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>等值線</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>品質檢查</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>未濾波影像</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量調色盤</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>對比度調色盤</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>顯示輪廓</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>顯示影像中心</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>影像中心 (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>影像尺寸</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>橢圓尺寸</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>內圓半徑</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>正規化面積</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均輝光強度</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>內輪廓長度</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>內輪廓半徑</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外輪廓長度</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外輪廓半徑</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>熵係數</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形狀係數</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>上扇區能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>下扇區能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>左扇區能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>右扇區能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>上/下差異，%</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>左/右差異，%</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>光譜參數</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大強度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小強度：</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均強度：</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>峰值強度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>光譜寬度：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>直方圖位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>像素數：</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>顯示濾波後的光譜</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>內橢圓</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>能量平衡</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>充電控制</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>正在連線…請稍候。</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>雜訊濾波器</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>量測</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>擷取影像</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>讀取參數</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>連續量測</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>影像數量</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>裝置參數</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>裝置未連線</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>正在進行…</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>無影像</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>請取出金屬圓柱插件，對玻璃電極周圍區域通風，然後將金屬圓柱插件放回。</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>下一週期將在 %n 秒後開始</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>已通過</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>內半徑錯誤：%1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>影像上下部分的能量平衡錯誤 %1%（%2/%3）</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>影像左右部分的能量平衡錯誤 %1%（%2/%3）</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>已設定新值：%1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>參數不存在</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>品質檢查已通過。</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>請停止品質檢查。</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>正在載入裝置資訊…</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>載入資料時發生錯誤</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>啟用日期</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>最近擷取日期</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>最近校正日期</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>量測總數</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>擷取總數</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>套用變更</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>使用者自訂</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>已存在同名的預設集。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>刪除預設集？</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>右眼</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>右耳、鼻、上頷竇</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>顎部、右側牙齒</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>甲狀腺、咽喉、喉、氣管</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>顎部、左側牙齒</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>左耳、鼻、上頷竇</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>左眼</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>大腦區（皮質）</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊椎 – 頸段</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊椎 – 胸段</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊椎 – 腰段</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>薦骨、攝護腺</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>薦骨</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>尾骨、小骨盆區、攝護腺</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盆區</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>盲腸</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>闌尾</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>升結腸</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>橫結腸</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>胸腔區、呼吸系統</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系統</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>膽囊</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臟</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右腎</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系統</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>大腦區（血管）</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>腦下垂體</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲狀腺</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>胰臟</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>腎上腺</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖系統</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾臟</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神經系統</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>下視丘</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果體</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指腸</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>迴腸</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸系統</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸系統</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心臟</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠狀血管</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>降結腸</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>乙狀結腸</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>直腸、攝護腺</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>直腸</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>左腎</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>腹部區</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>心臟左部</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>空腸</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>心臟右部</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>完整影像</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>顯示標籤</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>顯示標題</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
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
        <translation>名稱</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>對應的元素</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>主管</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>相關器官</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>失衡的表現可能包括</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>為恢復平衡，阿育吠陀建議</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>能量偏差</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>瓦塔</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>風和乙太（空間）</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>運動，包括呼吸、循環和神經衝動</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>結腸、大腦、大腿、骨骼、腎臟、膀胱、胰臟</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>焦慮、皮膚乾燥、便秘、睡眠不安</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>溫暖、溼潤、使人踏實的食物，規律的日常作息，油按摩和充分休息</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>皮塔</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>火和水</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>消化、新陳代謝和能量生成</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>小腸、肝臟、脾臟、膽囊、腎臟、心臟、胰臟</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>易怒、發炎、胃灼熱、身體過熱</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>清涼性食物（如甜味水果和綠葉蔬菜）、適度工作、親近自然和舒緩的運動</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>卡法</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>土和水</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>身體的結構和潤滑</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>胃、肺、心包、三焦、膀胱、胰臟</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>倦怠、體重增加、充血、執著、消化緩慢</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>清淡、溫熱和辛辣的食物，規律的劇烈運動，多樣化的生活和早起</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>阿育吠陀認為有三種基本能量——督夏，它們主管身體的生理和心理功能：瓦塔、皮塔和卡法。每個人都有出生時即已確定的獨特組合，阿育吠陀稱之為體質或原初本性（Prakriti）。它塑造身體的體型、新陳代謝和性情。生活方式、飲食、季節、年齡和壓力會使督夏偏離這種天然平衡，阿育吠陀認為這類失衡是大多數健康問題的根源。下列數值顯示每種督夏偏離其平衡狀態的程度。</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>能量偏差</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>督夏資訊</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>無法將下載的檔案儲存到這台電腦。</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>此量測的下載已中斷。請檢查網路連線後重試。</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>編輯文件</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左對齊</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右對齊</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>兩端對齊</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>字型顏色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>插入影像</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>頁面設定</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>列印文件</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>沒有可寫入文件的資料夾。</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>編輯影像</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>填滿色彩</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>編輯手指影像</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>畫筆大小</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>編輯橢圓</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>重設橢圓</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>編輯離線量測</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Very low</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>正常</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>很高</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>器官</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>J</source>
        <translation>焦</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>對齊度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS 左</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS 右</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>能量圖</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Recommendations</source>
        <translation>建議</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>能量儲備</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>正常</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>能量水準：%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>器官</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>牙齒</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>經絡</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Prepared by the Lumivex wellness team&lt;/i&gt;</source>
        <translation>生活方式結論與建議&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;由 Lumivex 健康團隊編寫&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>您生活中的以下領域需要調整：</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>您的生活方式堪稱理想！您是如何做到的？請與他人分享您的秘訣。</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>您的生活方式近乎理想。這讓我們印象深刻！</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>您的生活方式屬於正常水準，但仍有提升空間。您可以做得更好。</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>您的生活方式屬於一般水準，但您可以做得更好！</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as short or broken sleep, irregular meals, too little movement and lasting strain. Small, steady changes usually bring it back.</source>
        <translation>能量低往往由生活方式因素引起，例如睡眠時間短或睡眠斷續、飲食不規律、運動過少以及長期緊張。微小而持續的改變通常能使能量恢復。</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>優先保證高品質睡眠：在固定時間睡足七到九小時。</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>全天飲用足量的水，保持水分充足。</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>均衡飲食，以未加工食品、蔬菜、水果和蛋白質為主。</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>堅持規律的體育活動，哪怕每天只是短時間散步。</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>透過放鬆技巧（如緩慢呼吸或冥想）管理壓力。</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>每晚睡前使用 Tunari 裝置。</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>避免會導致能量驟降的油膩飲食和添加糖。</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>每天飲水 1–2 公升。</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>久坐時穿插活動或伸展，打破長時間靜坐。</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>能量低和壓力高往往相互加劇：緊張會擾亂睡眠和恢復，而疲倦會讓每一項要求都顯得更加沉重。</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>最恰當的做法是先恢復休養能力，再逐步減輕負擔：</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>將睡眠作為首要的恢復目標</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>保持固定的起床時間，包括週末。</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>營造安靜、黑暗、涼爽的臥室，不在臥室裡使用螢幕裝置。</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>避免深夜進食油膩食物，臨睡前避免飲酒和攝入咖啡因。</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>如有鼾聲過大、呼吸暫停或睡後仍不解乏的情況，請就醫檢查。</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>進行溫和、循序漸進的活動</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>從力所能及的活動開始，例如步行十分鐘，然後每週略有增加。</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>避免&amp;laquo;暴起暴落&amp;raquo;的模式，即狀態好的日子裡活動過量，隨後體力崩潰。</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>規律的活動有助於改善睡眠、情緒、專注力和抗壓能力。</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>穩定營養和水分攝入</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>定時進餐，飲食中包含蛋白質、蔬菜或水果以及全穀物。</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>避免靠反覆攝入咖啡因或高糖食物來硬撐疲勞。</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>確保全天攝入充足的液體。</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>減輕壓力負荷，而不僅僅是減輕壓力反應</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>找出兩三個最大的壓力源，並為每個壓力源選擇一個切實可行的步驟。</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>每天進行簡短的放鬆練習，例如緩慢呼吸或安靜地散步。</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>如果焦慮、情緒低落、易怒或注意力不集中持續數週，請向專業人士求助。</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>開始記錄您的日常活動</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>記錄睡眠時間和品質、飲食、活動、壓力源和能量水準，以便發現規律。</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>諮詢專業人士</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>緊急求助</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>如果疲勞伴有胸痛、呼吸急促、暈厥、突然無力或自我傷害的念頭，請立即就醫。</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>切實可行的初步目標不是立即達到能量巔峰，而是讓每一天更加穩定、更可預期。</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>您處於最佳區間。請繼續保持。</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>壓力偏高應被視為一個有意義的健康訊號：它尚未造成危害，但它提示您負荷已超過恢復能力。</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>即時措施</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>緩慢呼吸 3 到 5 分鐘：吸氣四秒，呼氣六秒。</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>每小時離開螢幕短暫休息一下。</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>每天在白天到戶外散步一次。</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>中午以後限制咖啡因攝入。</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>夜間不要把手機放在床邊。</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>日常基礎</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>良好的睡眠是關鍵：保持固定的就寢和起床時間。</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>定時進餐，不要不吃早餐。</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>大多數日子裡至少活動二十分鐘。</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>每天安排一小段只屬於自己的時間。</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>至少與一位能給予支持的人保持聯絡。</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>心理策略</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>堅持寫 1 到 2 週的簡短壓力日記：發生了什麼、您的感受如何、什麼有所幫助。</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>區分您能改變的和不能改變的事情，並針對前者採取行動。</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>設定切合實際的每日優先事項，拒絕可以推遲的任務。</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>如果工作是主要原因，請與相關人員談談工作量和期望。</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>在接下來的兩週裡，堅持比強度更重要：</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>固定的就寢和起床時間。</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>大多數日子裡進行二十分鐘輕度到中度的活動。</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>每天兩次，每次五分鐘的緩慢呼吸或接地練習。</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>每天或每週數次進行一次有意義的社交接觸。</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>針對主要壓力源採取一項明確且力所能及的行動。</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>每週末簡要回顧哪些做法有幫助、哪些沒有。</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>壓力高並不只是感到忙碌：它使身體處於警覺狀態，擾亂睡眠和消化，並隨著時間推移消耗身體儲備。</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>當務之急</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>每天數次進行 2 到 3 分鐘的緩慢呼吸。</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>將未來幾天的任務縮減到真正必要的範圍。</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>首先保證睡眠時間。</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>告訴您信任的人您的近況。</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>避免將酒精、尼古丁或鎮靜劑作為主要的應對方式。</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>日常建議</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>保持固定的睡眠和起床時間表。</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>定時吃簡單的飯菜。</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>每天步行或進行輕柔的活動，最好在戶外。</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>晚間減少接觸新聞、社群媒體和螢幕。</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>在繁重的任務之間安排短暫的休息。</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>少攝入咖啡因，中午以後不要攝入。</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>每天用簡短的筆記記錄壓力誘因、睡眠、咖啡因、症狀和恢復情況。</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>緊急警示訊號</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>如出現胸痛、心悸伴頭暈、呼吸急促、無法平息的恐慌或傷害自己的念頭，請立即就醫。</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>實用結論</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>合理的初步計畫是：</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>穩定睡眠和進餐時間。</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>每天增加輕度活動和簡短的呼吸練習。</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>減少咖啡因和不必要的刺激。</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>找出並調整主要壓力源。</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>如果症狀持續、嚴重或加重，請安排專業評估。</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>目標不是消除所有壓力，而是恢復在壓力期之間自我恢復的能力。</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>交感/副交感平衡</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>自主神經系統（ANS）不穩定</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>自主神經系統功能障礙或不穩定常與長期壓力、睡眠不佳或精疲力竭有關。</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>它可能導致直立性低血壓、心悸、出汗、消化不適和疲勞等症狀。</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>交感神經系統與副交感神經系統之間常存在失衡，並且會迅速地從一側轉向另一側。</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>應對自主神經系統不穩定的建議</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>諮詢專業人士。</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>交感神經系統（SNS）佔優意味著身體處於活化和準備狀態的時間超過了需要。</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>交感神經佔優會引起脈搏加快、肌肉緊張和焦躁不安等症狀。</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>它使壓力荷爾蒙保持在高水準，並減緩消化。</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>它使人更難放鬆，下班後更難放下工作。</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>交感神經佔優會對睡眠品質和恢復產生負面影響。</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>透過正念、呼吸練習或冥想管理壓力。</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>在白天安排規律的休息。</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>限制咖啡因和其他興奮劑。</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>多花時間親近自然。</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>讓晚間保持平靜，不安排繁重的任務。</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>在一週中安排愛好和令人愉快的活動。</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>透過改變生活方式，使夜間狀態轉向副交感神經張力</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>保持固定的睡眠時間表和平靜的睡前習慣，告訴身體一天已經結束。</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>呼吸與放鬆技巧</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>每天數次練習幾分鐘腹式（深腹）呼吸。</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>睡前進行正念冥想或引導式放鬆練習。</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>每晚睡前在床上使用 &lt;b&gt;Tunari&lt;/b&gt; 裝置。</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>可以考慮接地練習，例如赤腳在草地上行走。</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>使用薰衣草或洋甘菊等舒緩香氣（芳香療法）幫助放鬆。</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>體育活動</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>進行瑜伽、太極或冥想等溫和的練習，而不是在晚間進行高強度訓練。</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>每天晚飯後至少步行 20 分鐘。</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>副交感神經系統（PNS）佔優意味著身體大部分時間處於休息、消化和恢復的狀態。</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>副交感神經佔優有利於身心健康，但當其過強時，可能伴有動力不足、遲緩和低血壓。</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>透過適當的交感神經反應（例如規律的積極鍛鍊和明確的日常目標）來平衡副交感神經佔優，能讓您既平靜又警覺。</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>您的自主神經平衡處於最佳狀態。請繼續保持。</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>復原力</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>您與環境處於良好的平衡（恆定）狀態。您身體上的問題可以由身心力量加以代償。請繼續保持。</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>您與環境的平衡（恆定）水準較低。您身體上的問題難以由身心力量代償。請減輕負荷、恢復睡眠並諮詢專業人士。</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>您與環境的平衡（恆定）水準偏低。您身體上的問題未能完全由身心力量代償。請檢查您的壓力和能量水準。</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>能量儲備</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>您的粒線體儲備處於最佳狀態。您可以充分發揮身心的全部力量。請繼續保持。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>您的粒線體儲備處於中等水準。請儘量避免高壓力和過度的體力負荷。注意您的睡眠和營養。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>您的粒線體儲備偏低。為避免不良後果，您需要找出原因。請降低負荷、保證睡眠並諮詢專業人士。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>您的粒線體儲備有所降低。請儘量避免高壓力和過度的體力負荷。注意您的睡眠和營養。請檢查您的壓力和能量水準。</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>將滑鼠停留在上方以檢視說明</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神經中樞</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>儲存音樂</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>（音樂）</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 檔案 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>根據該中樞的對齊度生成音樂</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>根據該脈輪的對齊度生成音樂</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;點選某個手指，將彈出顯示該手指扇區佈局的視窗。&lt;/p&gt;&lt;br&gt;&lt;p&gt;彈出視窗左上角的調色盤按鈕以灰階顯示原始影像：它有 256 級亮度，而彩色模式只有 10 級。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;此分頁用於對輝光進行目視評估，以發現異常輻射。&lt;/p&gt;&lt;br&gt;&lt;p&gt;人體模型周圍的光是手指扇區的投影，而不是光環。其顏色是人工著色：真實的輝光為灰階，可在「手指」分頁中檢視。&lt;/p&gt;&lt;br&gt;&lt;p&gt;這些影像用於對照影像類型手冊進行結構分析，手冊可向您當地的 Lumivex 經銷商索取。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;此分頁涵蓋傳統中醫（TCM）的 12 條經絡。其中只有 6 條在手上有穴位。&lt;/p&gt;&lt;br&gt;&lt;p&gt;扇區圖依據手足針（Su-Jok）療法繪製，因此此分頁將手足針扇區與中醫經絡連結起來。在手上只有一個扇區的經絡沒有平衡值。&lt;/p&gt;&lt;br&gt;&lt;p&gt;顯示兩個數值：&lt;/p&gt;&lt;ul&gt;&lt;li&gt;經絡的能量：其各扇區的平均能量；&lt;/li&gt;&lt;li&gt;經絡的平衡：其左右兩側扇區的差異，以百分比表示。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;九型人格將人格分為三個中心的九種類型：&lt;/p&gt;&lt;ul&gt;&lt;li&gt;情感中心：2、3、4 型；&lt;/li&gt;&lt;li&gt;思維中心：5、6、7 型；&lt;/li&gt;&lt;li&gt;本能中心：8、9、1 型。&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;分析側重於 1 至 7 這七種類型。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;牙齒-器官（經絡）圖將每顆牙齒與器官及神經系統連結起來。&lt;/p&gt;&lt;br&gt;&lt;p&gt;這類圖表並非診斷工具，但它們可以反映牙齒乃至全身的能量狀態。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;椎骨、脊神經節段和針灸穴位相互關聯，因此每節椎骨都與器官相關。&lt;/p&gt;&lt;br&gt;&lt;p&gt;此分頁將器官的能量與椎骨連結起來。能量標準與所有其他分頁相同。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;每個器官的數值來自輝光面積：校正圓柱體與手指輝光之比。&lt;/p&gt;&lt;br&gt;&lt;p&gt;左右兩側之間的失衡有四種解讀方式：兩側均低、兩側均高、一側低一側高，或一側正常而另一側不正常。&lt;/p&gt;&lt;br&gt;&lt;p&gt;積分面積（HS 參數）是該圖的平均值。其區間為：&lt;/p&gt;&lt;ul&gt;&lt;li&gt;很低 [-2.0 &amp;gt; -3.0]：衰竭、慢性狀態；&lt;/li&gt;&lt;li&gt;低 [-0.6 &amp;gt; -2.0]：疲勞、資源降低；&lt;/li&gt;&lt;li&gt;正常 [-0.6 &amp;gt; 1.0]：平衡狀態；&lt;/li&gt;&lt;li&gt;高 [1.0 &amp;lt; 2.0]：活化、緊張；&lt;/li&gt;&lt;li&gt;很高 [2.0 &amp;lt; 3.0]：過度興奮、急性狀態。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;每個數值都是器官的能量（面積 &amp;times; 強度 &amp;times; 校正係數），與「平衡」和「器官能量」分頁上的數值相同。&lt;/p&gt;&lt;br&gt;&lt;p&gt;左右兩側之間的失衡按面積圖的方式解讀。&lt;/p&gt;&lt;br&gt;&lt;p&gt;顯示面積圖的按鈕會將兩條曲線疊加在一起，以便找出兩者之間的最大和最小差距。&lt;/p&gt;&lt;br&gt;&lt;p&gt;以百分比表示的能量儲備為試驗性指標，尚無標準值。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;在兩隻手上都有扇區的器官和系統。&lt;/p&gt;&lt;br&gt;&lt;p&gt;兩手之間差異小於 20% 的列以暗色顯示（正常）；差異大於 20% 的列以醒目顯示。即使在單次量測中，超過 40% 的失衡也視為顯著。&lt;/p&gt;&lt;br&gt;&lt;p&gt;請結合多次量測進行判斷。提示：最多關注失衡最明顯的 3 個器官。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;器官和系統的完整清單，以及它們的能量和平衡。&lt;/p&gt;&lt;br&gt;&lt;p&gt;左邊的方塊表示能量，右邊的方塊表示平衡；數值按相同順序列在名稱後的括號中。&lt;/p&gt;&lt;br&gt;&lt;p&gt;大多數消化器官僅在一隻手上有扇區，因此沒有平衡值。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;壓力指數&lt;/b&gt;：平靜 [0.0 &amp;gt; 2.0]；最佳 [2.0 &amp;gt; 3.0]；偏高 [3.0 &amp;gt; 4.0]；高 [4.0 &amp;gt; 6.0]；很高 [6.0 &amp;gt; 8.0]；過高 [8.0 &amp;gt; 10.0]。&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;能量&lt;/b&gt;：低 [0 - 20]；偏低 [20 - 40]；最佳 [40 - 60]；偏高 [60 - 80]；高 [80 - 100]。&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;交感/副交感平衡&lt;/b&gt;，單位為 10&lt;sup&gt;-2&lt;/sup&gt; 焦耳：最佳 [0 - 1.5]；中等 [1.5 - 2.3]；高 [&amp;gt; 2.3]。&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;復原力&lt;/b&gt;：最佳 [&amp;gt; 50%]；低 [&amp;lt; 50%]。&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;能量儲備&lt;/b&gt;：低 [&amp;lt; 20%]；偏低 [20 - 40%]；中等 [41 - 60%]；正常 [61 - 80%]；高 [&amp;gt; 80%]。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;三個週期（體力、情緒和智力）從出生日期開始計算；如果卡片上沒有出生日期，則不顯示此分頁。&lt;/p&gt;&lt;br&gt;&lt;p&gt;每個週期有各自的長度。三個週期同時處於低谷的日子需要格外注意。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;對能量狀態影響最大的是六個生活領域：營養、睡眠規律、荷爾蒙（性）活動、環境、體育活動和心理（意識狀態）。&lt;/p&gt;&lt;br&gt;&lt;p&gt;每個領域都與器官、系統和綜合參數相關。點選某個領域可閱讀其說明；下表給出了標準值。&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>要使用個性化音樂，您需要擁有 Tunari（&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;）</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>如何解讀？</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在載入…</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下載失敗：%1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>（產品）</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>能量儲備</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>牙齒</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>器官</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>（能量場）</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>（面積圖）</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>（能量圖）</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>（平衡 %1）</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>（生物節律）</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（手指）</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>（器官能量）</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>（陰陽）</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>儲存能量場</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>選擇儲存圖片的目錄</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>（器官平衡）</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>儲存所有圖片</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>此量測的圖片已存在於資料夾 %1 中。是否替換？</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>以下圖片無法寫入 %1：
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（參數）</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>（結論）</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;偏低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;最佳&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;偏高&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;高&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>器官能量</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物節律</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>產品</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量調色盤</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>對比度調色盤</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>牙齒</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概覽</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>脈輪音樂</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>顯示平衡檢視</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>彩色檢視</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>動態</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>陰陽平衡</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左側</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右側</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>經絡</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面積圖</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>能量圖</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>檢視最佳面積圖</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>檢視最佳能量圖</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>顯示面積圖</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>能量平衡</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官和系統</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>能量量測分析</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>建議</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>營養產品</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>改革者</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>助人者</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>成就者</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>個人主義者</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>探索者</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>熱情者</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>和平締造者</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>忠誠者</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>挑戰者</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principled, purposeful and self-controlled, the Reformer strives to do things right and to improve the world around. High standards and a strong sense of duty give this type integrity and clarity, but can turn into criticism of self and others when life does not match the ideal.</source>
        <translation>&lt;b&gt;第 1 型 – 改革者&lt;/b&gt;&lt;br&gt;&lt;br&gt;改革者有原則、有目標、自律，力求把事情做對，並改善周圍的世界。高標準和強烈的責任感賦予這一類型正直和清晰，但當生活與理想不符時，可能會轉變為對自己和他人的苛責。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;第 2 型 – 助人者&lt;/b&gt;&lt;br&gt;&lt;br&gt;助人者熱情、慷慨、樂於取悅他人，在被他人需要時最有活力。同理心和關懷使這一類型天然地成為家人和朋友的依靠，而自己的需求卻容易被忽視，或只能間接地表達出來。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;第 3 型 – 成就者&lt;/b&gt;&lt;br&gt;&lt;br&gt;成就者適應力強、幹勁十足、注重形象，善於設定目標並實現目標。精力充沛、高效以及激勵他人的能力是其優勢；其風險在於把成功和認可看得比背後的真實感受更重要。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;第 4 型 – 個人主義者&lt;/b&gt;&lt;br&gt;&lt;br&gt;個人主義者富於表現力、敏感、善於內省，追尋身份認同和意義。深厚的情感和創造力使這一類型獨特而真實，但可能沉湎於所缺失的東西，並覺得自己與眾不同。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;第 5 型 – 探索者&lt;/b&gt;&lt;br&gt;&lt;br&gt;探索者敏銳、富有創新精神、注重隱私，想要了解事物的運作原理。知識和獨立思考是其資源；在壓力下，它會退縮到思維之中，把精力和感受留給自己。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;第 6 型 – 忠誠者&lt;/b&gt;&lt;br&gt;&lt;br&gt;忠誠者負責任、忠於承諾、注重安全，是可靠的朋友和團隊成員。它能預見問題並做好準備，但懷疑和焦慮可能使它向他人尋求指引，而不是相信自己的判斷。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;第 7 型 – 熱情者&lt;/b&gt;&lt;br&gt;&lt;br&gt;熱情者率性、多才多藝、樂觀，熱愛新的體驗和可能性。生活的樂趣和敏捷的思維使這一類型富有感染力，但它可能透過讓自己始終忙碌、分散注意力來逃避痛苦和無聊。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;第 8 型 – 挑戰者&lt;/b&gt;&lt;br&gt;&lt;br&gt;挑戰者自信、果斷、具有保護欲，勇於擔當並為弱者挺身而出。力量和直率是其天賦；其陰暗面是控制慾以及難以展現脆弱。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;第 9 型 – 和平締造者&lt;/b&gt;&lt;br&gt;&lt;br&gt;和平締造者包容、令人安心、隨和，追求內心和外在的和諧。它能理解每一種觀點，把人們團結在一起，但可能過於迴避衝突，以致自己的願望和優先事項淡出視線。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>在失衡狀態下，改革者會變得僵化和憤懣。完美主義轉變為不斷的自我批評，並對他人的錯誤感到惱怒；緊張在身體中積聚，休息顯得不應得，瑣碎的細節奪走了一天的樂趣。接受「好往往就已足夠」，並允許自己無須先「掙得」就享受快樂和休息，會有所幫助。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>在失衡狀態下，助人者付出的超過了自己所擁有的。關懷成為被愛的一種方式，未被察覺的付出導致失望、精疲力竭和無聲的責備。自己的身體和需求被忽視，直到疲勞或疾病迫使其停下來。直接說出自己的需要，並在付出時不求回報，會有所幫助。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>在失衡狀態下，成就者為結果而活。工作和成功的形象擠佔了休息、人際關係和感受；壓力隱藏在高效背後，直到身體以疲勞或睡眠問題發出抗議。放慢腳步、重視「存在」勝過「行動」，並讓人們看到成就背後的那個人，會有所幫助。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>在失衡狀態下，個人主義者沉溺於情緒之中。憂鬱、嫉妒和不被理解的感覺消耗精力，日常生活顯得毫無意義。透過規律的活動讓情感落地、留意已經擁有的東西，並與他人分享創造力，會有所幫助。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>在失衡狀態下，探索者會自我孤立。它透過迴避接觸來節省精力，活在思維中而非身體裡，忽視睡眠、飲食和運動。逐步投入外部世界、分享知識和感受，並照顧好身體的基本需求，會有所幫助。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>在失衡狀態下，忠誠者被憂慮所支配。對可能出差錯之事的猜疑和恐懼使神經系統始終處於警覺狀態，決定一再推遲。建立對自己判斷的信任、透過呼吸和運動讓身體平靜下來，並用事實面對恐懼，會有所幫助。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>在失衡狀態下，熱情者從一個刺激奔向下一個刺激。焦躁和放縱使其精力分散，未完成的計畫堆積如山。一次只專注一件事、面對而不是逃避不愉快的感受，並在簡單的時刻中找到快樂，會有所幫助。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>在失衡狀態下，挑戰者為控制權而戰。憤怒、急躁以及拒絕示弱使人際關係和心臟承受壓力。讓他人參與貢獻、承認自己的柔情，並用力量去保護而不是支配，會有所幫助。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>在失衡狀態下，和平締造者對自己「沉睡」。惰性和迴避衝突使目標無法實現，感受無法表達；精力下降，日子在例行公事中流逝。設定明確的優先事項、說出自己想要什麼，並以運動開始新的一天，會有所幫助。</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>在平衡狀態下，改革者睿智、明辨、寬容。它的是非感溫和地服務於他人，並將高標準與從容和幽默結合在一起。</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>在平衡狀態下，助人者關懷他人、無私，同時尊重自己的界限。愛自由流淌，無需感激作為回報，並且也包括對自己的關愛。</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>在平衡狀態下，成就者真實而富有感染力。它追求真正重要的目標，讓自己的成功惠及他人，並為休息和親密關係留出時間。</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>在平衡狀態下，個人主義者富有創造力，對情感坦誠。它將深厚的情感轉化為美和意義，並在平凡的世界中感到自在。</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>在平衡狀態下，探索者是頭腦清晰、思想開放的遠見者。它慷慨地分享自己的洞見，並與他人和自己的身體保持聯絡。</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>在平衡狀態下，忠誠者勇敢而值得信賴。它相信自己也相信他人，能在懷疑中採取行動，並為每個群體帶來穩定與合作。</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>在平衡狀態下，熱情者快樂而懂得感恩。它的廣泛興趣匯聚為專注而令人滿足的成就，並充分品味每一次體驗。</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>在平衡狀態下，挑戰者寬宏大量、富有英雄氣概。它用自己的力量保護和賦能他人，像展現決心一樣坦然地展現溫情。</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>在平衡狀態下，和平締造者專注當下、具有自我覺察且充滿活力。它帶來和平而不放棄自我，並以平和的精力按自己的優先事項行事。</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>px</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>相對單位</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 焦</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>建立時間（時長）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>建立時間</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>最近量測</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>量測</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>傳送…</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>傳送給使用者</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>依日期篩選</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>依類型篩選</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>剪下以貼上到其他卡片</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>貼上量測</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>輸入以搜尋…</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>新增備註</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>輸入文字…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>刪除量測？</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>請輸入要接收量測的 %1 使用者的帳號。</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>傳送量測時發生錯誤。</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> 帳號無效。</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> 量測已傳送過。</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>量測已傳送。</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>指令碼主控台…</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>對所選量測執行指令碼</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>建立時間（時長）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>建立時間</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>正在載入…</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>載入量測檔案時發生錯誤。</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>能量量測</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>來自使用者</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>建立時間（時長）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>建立時間</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>已接收的量測</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>全面量測</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>壓力量測</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>單指量測</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>前後對比</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>冥想量測</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>連線伺服器時發生錯誤。請檢查網路連線。</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>返回值無效。</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>匯出選項</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>扇區</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>完整影像</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>請至少選擇一個參數和一個扇區</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>正在載入影像…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>調整影像大小…</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>將影像複製到剪貼簿</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>選擇影像</translation>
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
        <translation>資訊來源大於 %1 位元組</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>%1 毫秒內未收到完整回應</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>新聞</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>全部已讀</translation>
    </message>
</context>
<context>
    <name>FfmpegLibrary</name>
    <message>
        <source>Capture video</source>
        <translation>錄製影片</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Right eye</source>
        <translation>右眼</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>右耳、鼻、上頷竇</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>顎部、右側牙齒</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>甲狀腺、咽喉、喉、氣管</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>顎部、左側牙齒</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>左耳、鼻、上頷竇</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>左眼</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>大腦區（皮質）</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊椎 – 頸段</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊椎 – 胸段</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊椎 – 腰段</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>薦骨、攝護腺</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>薦骨</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>尾骨、小骨盆區、攝護腺</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盆區</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>盲腸</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>闌尾</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>升結腸</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>橫結腸</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>胸腔區、呼吸系統</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系統</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>膽囊</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臟</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右腎</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系統</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>大腦區（血管）</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>腦下垂體</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲狀腺</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>胰臟</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>腎上腺</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖系統</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾臟</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神經系統</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>下視丘</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果體</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指腸</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>迴腸</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸系統</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸系統</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心臟</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠狀血管</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>降結腸</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>乙狀結腸</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>直腸、攝護腺</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>直腸</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>左腎</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>腹部區</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>心臟左部</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>空腸</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>心臟右部</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>完整影像</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>無法建立圖片資料夾 %1。</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>編輯影像</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>移除手指影像</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>EC</source>
        <translation>熵係數</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>形係數</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>扇區</translation>
    </message>
    <message>
        <source>Finger %1</source>
        <translation>手指 %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面積（校）</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>內部面積</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>內部雜訊</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>內部雜訊（%）</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>正規化面積</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>內輪廓長度</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外輪廓長度</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>外輪廓面積</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>內輪廓半徑</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外輪廓半徑</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>能量（校）</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>雜訊等級</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>起始角</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>終止角</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面積（校）</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>內部面積</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>內部雜訊</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>內部雜訊（%）</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>正規化面積</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>熵係數</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>形係數</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>內輪廓長度</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外輪廓長度</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>外輪廓面積</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>內輪廓半徑</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外輪廓半徑</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>能量（校）</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>輪廓起始索引</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>輪廓終止索引</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>右手拇指</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>右手食指</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>右手中指</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>右手無名指</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>右手小指</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>左手拇指</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>左手食指</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>左手中指</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>左手無名指</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>左手小指</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>右手拇指</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>右手食指</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>右手中指</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>右手無名指</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>右手小指</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>左手拇指</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>左手食指</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>左手中指</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>左手無名指</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>左手小指</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>無影像</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>關於 Lumivex</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面積圖</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>能量圖</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>能量平衡</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>牙齒</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物節律</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>陰陽經絡</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>器官和系統的功能狀態</translation>
    </message>
    <message>
        <source>description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神經中樞</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>報告選項</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>影像預覽</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>無影像</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>GuiHelpers</name>
    <message>
        <source>No web browser could be started. Please open this address in a web browser:
%1</source>
        <translation>無法啟動網頁瀏覽器。請在網頁瀏覽器中開啟此網址：
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>像素數</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>角度（度）</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>內輪廓</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>外輪廓</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>輝光寬度</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>返回值無效</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>連線伺服器時發生錯誤。請檢查網路連線。</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>請稍候…</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>資料巢狀層級過深，無法儲存。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>「%1」不能用作標記名稱。</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>元素巢狀超過 %1 層。</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>檔案不完整：它在第 %1 行提前結束。只讀取了該位置之前的內容。</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>資料檔案只能有一個最外層標記。</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>不讀取此檔案：其第 %1 行超過 %2 MiB，比資料檔中的任何值都長。</translation>
    </message>
</context>
<context>
    <name>LVDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>無標籤</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>空標籤</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>編輯標籤…</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Add labels</source>
        <translation>新增標籤</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>新增標籤</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>前往</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>標籤 [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>刪除標籤？</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>請輸入標籤</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>標籤間隔</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 分鐘</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>字尾</translation>
    </message>
</context>
<context>
    <name>LameLibrary</name>
    <message>
        <source>MP3 chakra music</source>
        <translation>MP3 脈輪音樂</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>繁體中文</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>%1 需要程式庫 %2，但無法載入該程式庫：%3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>%1 需要 %3 的函式 %2，但該程式庫中沒有此函式</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>未指定程式庫</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>圖例</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>體育活動</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>營養</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>心理</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>作息規律</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>荷爾蒙活動</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>體育活動反映身體保持運動和張力的程度。它考察腰椎、薦骨、尾骨和骨盆區以及下視丘，這些部位對運動過少或過多最先作出反應。</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>營養顯示消化道如何應對您的飲食內容和飲食方式。它考察結腸、小腸、闌尾和腹部區及其左右兩側的平衡，以及胰臟、肝臟、膽囊和腎臟。</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>環境描述周圍環境對身體造成的負荷有多大：空氣、雜訊、電磁和化學壓力。它考察咽喉、喉和氣管，以及中指和無名指內部輝光的雜訊。</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>心理反映情緒平衡和抗壓能力。它綜合了脈輪對齊度、身體左右兩側的平衡、壓力指數以及腎上腺的狀態。</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>作息規律顯示休息與活動交替得如何以及睡眠的恢復作用如何。它考察冠狀血管、松果體、大腦皮質、眼睛和心血管系統。</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>荷爾蒙活動反映身體內部節律和泌尿生殖系統的平衡。它考察泌尿生殖區，對於男性還考察攝護腺。</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>增強身體活力與運動能力的整體生活方式</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>運動是身體用來保持年輕的語言。</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>日常運動</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>每天至少步行 30 分鐘，最好在戶外快步走。</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>每小時起身做幾分鐘伸展，打破久坐。</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>只要條件允許，就走樓梯、多走幾步路。</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>力量與柔韌性</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>每週鍛鍊背部、腹部和骨盆肌肉兩到三次。</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>增加輕柔的伸展、瑜伽或皮拉提斯，保持脊椎靈活。</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>高強度訓練後安排休息日，留意過度負荷的訊號。</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>溫水浴、按摩和充足的睡眠有助於肌肉恢復。</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>點燃消化之火、實現營養和諧的整體生活方式</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>我們不僅是我們所吃的，更是我們所消化的。</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>進餐節律</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>定時進餐，兩餐之間間隔三到四小時。</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>把午餐作為正餐，晚餐要清淡並儘早吃。</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>食物選擇</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>優先選擇新鮮、應季、少加工的食物，多吃蔬菜和膳食纖維。</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>限制糖、油炸食品、酒精和精加工產品。</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>全天飲用足量的水，最好是溫水。</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>正念飲食</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>平靜進餐，細嚼慢嚥，用餐時不看螢幕。</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>在感覺完全吃飽之前停下。</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>與居住環境和諧相處的整體生活方式</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>健康的家是第一劑良藥。</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>空氣與光線</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>每天多次給房間通風，保持適中的溼度。</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>每天在陽光下和大自然中度過一些時間。</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>減少負擔</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>減少家中的雜訊、煙霧和強效化學清潔劑。</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>夜間將手機和其他裝置放在遠離床鋪的地方。</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>呼吸</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>練習平靜的深呼吸，尤其是在受汙染的地方停留之後。</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>在寒冷和多塵的天氣裡保護好咽喉和呼吸道。</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>增強思維清晰度與情緒平衡的整體生活方式</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>平靜不是沒有風暴，而是在風暴中保持內心的安寧。</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>在一天中安排短暫的休息，留意緊張的早期訊號。</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>透過呼吸練習、冥想或祈禱讓心緒平靜下來。</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>人際關係</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>多與支持您的人相處，說出令您困擾的事情。</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>學會拒絕那些讓您精疲力竭的要求。</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>快樂</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>為愛好、創造和娛樂留出空間。</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>如果情緒低落或焦慮持續存在，請向專科醫生求助。</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>恢復深度修復性睡眠的整體生活方式</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>一天始於前一天的晚上。</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>規律性</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>在固定的時間就寢和起床，週末也不例外。</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>爭取每天睡七到九小時。</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>晚間</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>睡前一小時調暗燈光，放下螢幕裝置。</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>下午不喝咖啡，晚上不吃得太晚太油膩。</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>臥室</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>保持臥室黑暗、安靜、涼爽。</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>床只用於睡眠和休息。</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>平衡荷爾蒙與內部節律的整體生活方式</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>平衡是身體自我更新的節律。</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>節律</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>保持固定的睡眠、進餐和活動時間。</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>早晨接受日光照射，以調整生理時鐘。</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>攝入足量的健康脂肪、蛋白質和蔬菜；限制糖和酒精。</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>保持體重穩定。</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>保養</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>規律運動，減輕長期壓力。</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>定期檢查泌尿生殖系統。</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>生活領域</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>較低</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>正常</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>理想</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>中間</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>記住我</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>無需連線？</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>離線工作</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>還沒有帳戶？</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>刪除我的帳戶</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>帳號</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>登入</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>請輸入登入名稱和密碼。</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>請檢查網路連線。</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>帳號或密碼無效。請重試。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>密碼錯誤，請重試。</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>您使用的是舊版 %1 軟體。請更新您的 %1。</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>伺服器無法為您登入（錯誤 %1）。請稍後重試。</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>無法初始化資料來源。</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>連線伺服器時發生錯誤。請檢查網路連線。</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>伺服器傳送的回應無法讀取。請稍後重試。</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>系統金鑰圈沒有回應：只記住了您的帳號，下次啟動時需要重新輸入密碼。</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y 軸</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>手動刻度</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>News</source>
        <translation>新聞</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>調校裝置</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>全面量測</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>壓力量測</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>單指</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>資料庫</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>上傳離線量測</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>已錄製的影片</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>追蹤</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帳戶</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>檢視除錯資訊…</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>我的帳戶</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>儲存除錯資訊…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>開啟檔案…</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1 檔案 (*.lvd);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>無法開啟檔案 %1。</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>請停止量測。</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>上傳過程中無法關閉。</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>儲存除錯資訊</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip 檔案 (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>正在儲存除錯資訊</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>請耐心等待。這可能需要一些時間。</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>%1 有新版本可用（&lt;b&gt;%2&lt;/b&gt;）。是否立即下載並安裝？</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>量測(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>帳戶(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>在影響區域和背景區域的起點和終點放置標籤。計算後將評估上述區域之間的統計差異。使用滑鼠右鍵新增標籤。</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>請輸入標籤</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>點數</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>偏差 S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>學生 t 檢定</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann-Whitney U 檢定</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>環境活躍度</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>相對單位</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>環境類型</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>對人的影響</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>環境活躍度，相對單位</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>低活躍／地質病理壓力</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>不宜使用</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>使人急劇遲緩，吸取能量</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>低活躍度</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>冥想</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>減緩新陳代謝，使人平靜</translation>
    </message>
    <message>
        <source>25–40</source>
        <translation>25–40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>正常活躍度</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>睡眠、恢復能量、休閒</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>維持正常的功能活動</translation>
    </message>
    <message>
        <source>40–55</source>
        <translation>40–55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>高活躍度</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>工作、體育活動</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>活化新陳代謝</translation>
    </message>
    <message>
        <source>55–75</source>
        <translation>55–75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>過度活躍</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>過度活化，迅速耗竭</translation>
    </message>
    <message>
        <source>75–100</source>
        <translation>75–100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>壓力水準的無規律變化</translation>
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
        <translation>分析</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>雲圖</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>播放影片</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12月</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>px</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>相對單位</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 焦</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>面積偏差</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>熵</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>平均面積</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>個人的自我實現水準。</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>自信的人無需向自己或任何人證明自己的價值。他/她瞭解自己的價值，行事從容。</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>此人需要在社會和親近的人際環境中實現或展示自己；現在，被認可對其很重要。</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>此人非常缺乏安全感，擔心別人如何看待自己。&lt;br&gt;對來自外界的每一個評價都感受強烈。</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>此人情緒低落或過於疲憊，以至於不在乎任何人怎麼看自己。</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>此人需要在社會領域中展示自己是專家或領導者。</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>或者需要向自己證明什麼：某個個人目標或標準在驅動著此人。</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>社會自我認知的穩定性，社會環境的舒適度。</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>此人很放鬆。社會環境讓其感到舒適和安全。</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>此人同時有幾項同等重要的任務，需要在它們之間切換，這會降低一些舒適感。</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>此人正在經歷與以下方面有關的壓力：&lt;br&gt;- 社會環境；&lt;br&gt;- 與親近之人的關係；&lt;br&gt;- 缺少屬於自己的空間。</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>此人很疲憊，可能在心理情緒上已精疲力竭，沒有力氣也沒有意願打理周圍的環境。</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>需要積極、友好的外部氛圍，需要陪伴和共同活動。</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>需要為自己和所愛的人營造舒適的環境，或需要獨處，或需要與所愛的人有身體接觸（擁抱等）。</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>情境掌控。</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>此人與自己和世界和平相處。局面盡在掌控之中。</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>要麼此人的生活中同時發生了太多變化，要麼他/她試圖掌控超出能力範圍的事情。</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>此人處於恐慌狀態：&lt;br&gt;事態似乎完全失控。</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>此人很疲憊，可能在心理情緒上已精疲力竭。無法掌控局面。</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>在社會中（工作中或團體中）管理和掌控的需要。</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>在家庭和個人事務中管理和掌控的需要。</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>情緒不穩定性。</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>此人對情感交流感到滿意，並感到被支持。</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>要麼此人性格靈活多變，要麼情緒因最近發生的事件而迅速變化。</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>此人處於嚴重的壓力、恐慌和不穩定的心理情緒狀態中；難以控制情緒。</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>此人很疲憊，可能心情抑鬱，因此無法表達情感，也不尋求他人的支持或關注。</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>要麼此人的工作領域與關懷、愛和同理心有關，要麼他/她向許多人付出了大量情感。</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>有一些特定的親近之人，此人對他們傾注全部情感，並期待從他們那裡得到溫暖的回應。</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>溝通意願。</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>此人處於和諧、良好的狀態。他/她樂於溝通。</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>要麼此人在溝通的需要與尚未準備好溝通之間產生衝突。</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>要麼此人在溝通的需要與退縮的願望之間經歷著強烈的衝突，要麼覺得無法說出心裡話。</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>此人非常疲憊，可能在心理情緒上已精疲力竭，沒有做好溝通的準備。</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>與社會溝通的需要：希望被傾聽並公開表達自己。</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>要麼只需要與親近的人溝通，要麼需要對其中某個人說一些重要的話。</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>意識與潛意識的平衡。</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>此人處於和諧、平靜的狀態，並相信自己的直覺。</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>要麼此人因感到危險而焦慮，要麼有一個重要決定懸而未決。</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>此人可能容易發生驚恐發作。&lt;br&gt;模糊的恐懼消耗了他/她大量的精力。</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>要麼此人對某個特定事物有非理性的恐懼，要麼他/她太累了，無法傾聽自己內心的聲音。</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>專注於在與社會或工作任務有關的不確定條件下預測事態發展或做出決定的需要。</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>專注於在與個人目標有關的不確定條件下預測事態發展或做出決定的需要。</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>智力專注水準。</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>此人有一項需要智力專注的具體任務或活動，並且能夠保持專注。</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>要麼此人天性非常靈活，要麼注意力分散在幾項任務之間。</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>此人處於注意力渙散、心不在焉的狀態；思緒從一件事跳到另一件事。</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>此人非常疲憊，無法從事智力活動。</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>出於業務或具有社會意義的目的，需要在某項任務上集中智力。</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>出於個人目的需要在某項任務上集中智力，或者這項使命令此人興奮。</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>心理動力水準</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>心理動力穩定——神經系統強健。此人在變化的條件下能保持自身狀態。</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>心理動力不穩定。高度不穩定性。神經系統較弱。每次量測之間狀態變化很大。</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>心理動力靈活。此人適應很快，但其狀態取決於環境。</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>神經動力學特徵</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>此人處於平衡狀態。他/她在任何熟悉的任務中都能輕鬆發揮。既能從事積極的活動，也能從事需要專注的活動。</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>興奮過程佔優</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>此人處於過度活躍和強烈的情緒興奮狀態。他/她很難停下來休息。</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>此人容易被調動起來——能輕鬆開始行動，但可能難以完成已開始的事情。</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>抑制過程佔優</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>此人處於高度抑制狀態。開始任何活動都需要付出很大努力。</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>此人傾向於需要高度專注和勤勉的靜態活動。</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>找不到您的 %1 裝置！</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>請立即將裝置連線到電腦。</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>校正失敗！</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>請檢查金屬圓柱體的位置以及校正線兩端的接觸，然後重試。如果再次出現此訊息，請聯絡您的經銷商。</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>正在準備您的結果</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>請耐心等待。這可能需要一些時間。</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>正在重新計算手指</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>量測完成。請點選&lt;b&gt;分析&lt;/b&gt;提交。</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>請稍候…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>請等待 %1 秒…</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>資料計算時發生錯誤。請重試。</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>選擇包含手指影像的目錄</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>請將您的&lt;b&gt;%1&lt;/b&gt;放在裝置鏡頭上，然後按空白鍵或點選&lt;b&gt;量測&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>請取出金屬圓柱插件，對玻璃電極周圍區域通風，然後將金屬圓柱插件放回。</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>下一週期將在 %n 秒後開始</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>無影像</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>校正完成。</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>裝置已重設。</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>風扇（%1）</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>風扇</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>量測</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>校正資料不存在或已過期。請進行校正。</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>新增備註</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>選擇裝置</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>新增標籤</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;請稍候。正在評估背景。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>全面量測</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>請將您的&lt;b&gt;右手拇指 (1R)&lt;/b&gt; 放在電極上。&lt;br /&gt;&lt;br /&gt;然後按&lt;b&gt;量測&lt;/b&gt;按鈕。</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>量測</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>自動清潔</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清潔</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>橢圓上移</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>壓力量測</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>請將您的&lt;b&gt;右手拇指&lt;/b&gt;放在裝置鏡頭上，然後按空白鍵或點選&lt;b&gt;量測&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>單指量測</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>請選擇要量測的手指</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>請將手指放在裝置鏡頭上，然後按空白鍵或點選&lt;b&gt;量測&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>連續量測</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>將金屬圓柱體插入裝置的鏡頭窗，然後點選&lt;b&gt;開始&lt;/b&gt;。校正前請用乾布清潔玻璃表面。</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>影像預覽</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>離線模式下無法進行計算和視覺化。請離線進行 Varnik 量測，然後登入 %1 軟體檢視結果。</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>停止量測？</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>請輸入標籤</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>能量（校）</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>請將物品放在裝置鏡頭上，然後按空白鍵或點選&lt;b&gt;量測&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>完整影像</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>更換目前的手指並重新計算？</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>移除手指影像？</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>若要在沒有相機的情況下試用本程式，請在裝置選擇（Ctrl+D）中選擇裝置類型「Emulator」。</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>選擇裝置…</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>取消量測？目前已擷取的所有內容都將遺失。</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>分析至少需要 %n 張圖片：目前已拍攝 %1 張。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>全面量測</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>壓力量測</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>單指量測</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>新量測</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>離線模式</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. 輸入人員或環境名稱：</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>請完全按照您帳戶中顯示的資訊輸入現有使用者的姓名、出生日期和性別。如果在「離線工作」欄位中輸入了新使用者的資訊，下次登入時將自動建立新的個人資料。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>開始輸入文字…</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. 選擇量測類型：</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>匯入舊資料</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>附加資訊</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>請輸入完整的出生日期</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>量測已儲存。要檢視結果，請登入軟體並點選&lt;b&gt;上傳&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>請停止量測。</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>儲存所有圖片</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>完整影像</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>影像 %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（參數）</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（手指）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>（統計）</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>選擇儲存圖片的目錄</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Very low</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>正常</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>很高</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系統</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心臟</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>結腸 – 降結腸</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>結腸 – 乙狀結腸</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>直腸</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>盲腸</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>結腸 – 升結腸</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>結腸 – 橫結腸</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指腸</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>迴腸</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>空腸</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>胰臟</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臟</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>膽囊</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>腦下垂體</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲狀腺</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>腎上腺</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊椎 – 頸段</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊椎 – 胸段</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊椎 – 腰段</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>薦骨</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盆區</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖系統</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>腎臟</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>耳、鼻、上頷竇</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>咽喉、喉、氣管</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>闌尾</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>大腦區（血管）</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸系統</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠狀血管</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>胸腔區</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果體</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>下視丘</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神經系統</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系統</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾臟</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>右眼</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>左眼</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>顎部、牙齒</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>大腦區（皮質）</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>腹部區</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>眼睛</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>攝護腺</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>泌尿生殖系統（左）</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>泌尿生殖系統（右）</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>左腎</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右腎</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>呼吸系統（左）</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>呼吸系統（右）</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>胸腔區（左）</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>胸腔區（右）</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>頭部</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>內分泌系統</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>肌肉骨骼系統</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>消化系統</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>心陰</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>肺陰</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>肝陰</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>脾陰</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>腎陰</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>心包陰</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>小腸陽</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>大腸陽</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>膽陽</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>胃陽</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>三焦陽</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>膀胱陽</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>瓦塔</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>皮塔</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>卡法</translation>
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
        <translation>尾骨</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>正中門齒（右上）</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>側門齒（右上）</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>犬齒（右上）</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>第一小臼齒（右上）</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>第二小臼齒（右上）</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>第一大臼齒（右上）</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>第二大臼齒（右上）</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>第三大臼齒（智齒）</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>正中門齒（左上）</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>側門齒（左上）</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>犬齒</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>第一小臼齒（左上）</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>第二小臼齒（左上）</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>第一大臼齒（左上）</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>第二大臼齒（左上）</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>門齒（左下，正中門齒）</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>門齒（左下，側門齒）</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>犬齒（左下）</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>第一小臼齒（左下）</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>第二小臼齒（左下）</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>第一大臼齒（左下）</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>第二大臼齒（左下）</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>門齒（右下，正中門齒）</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>側門齒（右下）</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>犬齒（右下）</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>第一小臼齒（右下）</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>第二小臼齒（右下）</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>第一大臼齒（右下）</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>第二大臼齒（右下）</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸系統</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>心陰</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- blood circulation&lt;br /&gt;- heart rhythm&lt;br /&gt;- consciousness and sleep&lt;br /&gt;Highest activity: 11-13 h&lt;br /&gt;Lowest activity: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the seat of the mind. Imbalance shows as palpitations, chest tightness, poor sleep, restlessness and excitability, or as sadness and a lack of joy. In balance it gives warmth, clear thinking and calm joy in contact with other people.&lt;br /&gt;</source>
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 血液循環&lt;br /&gt;- 心律&lt;br /&gt;- 意識與睡眠&lt;br /&gt;最活躍時段：11–13 時&lt;br /&gt;最不活躍時段：23–1 時&lt;br /&gt;&lt;!-- sep --&gt;心經主血脈，藏神。失衡表現為心悸、胸悶、睡眠不佳、煩躁易激動，或悲傷、缺乏喜悅。平衡時帶來溫暖、清晰的思維以及與他人交往中平和的喜悅。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>肺陰</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>五行：金&lt;br /&gt;主管：&lt;br /&gt;- 呼吸&lt;br /&gt;- 皮膚與毛髮&lt;br /&gt;- 抵禦外邪&lt;br /&gt;最活躍時段：3–5 時&lt;br /&gt;最不活躍時段：15–17 時&lt;br /&gt;&lt;!-- sep --&gt;肺經主氣，司呼吸，攝取自然之氣，並將衛氣佈散於皮膚。失衡表現為咳嗽、氣短、易感冒、皮膚乾燥、悲傷和退縮。平衡時帶來深長的呼吸、良好的抵抗力和放下的能力。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>肝陰</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>五行：木&lt;br /&gt;主管：&lt;br /&gt;- 藏血&lt;br /&gt;- 疏泄氣機&lt;br /&gt;- 筋與目&lt;br /&gt;最活躍時段：1–3 時&lt;br /&gt;最不活躍時段：13–15 時&lt;br /&gt;&lt;!-- sep --&gt;肝經使全身之氣暢通，並在休息時儲藏血液。失衡表現為易怒、頭痛、肌肉緊張、眼睛疲勞和消化不規律。平衡時帶來靈活性、能夠付諸實施的計畫和平穩的情緒。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>脾陰</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>五行：土&lt;br /&gt;主管：&lt;br /&gt;- 消化與吸收&lt;br /&gt;- 肌肉與四肢&lt;br /&gt;- 統攝血液於脈中&lt;br /&gt;最活躍時段：9–11 時&lt;br /&gt;最不活躍時段：21–23 時&lt;br /&gt;&lt;!-- sep --&gt;脾經將食物化生為氣血並輸布全身。失衡表現為腹脹、飯後疲倦、四肢沉重、易生瘀斑以及反覆糾纏的憂慮。平衡時帶來良好的食慾、結實的肌肉和清晰專注的頭腦。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>腎陰</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>五行：水&lt;br /&gt;主管：&lt;br /&gt;- 水液平衡&lt;br /&gt;- 骨骼、牙齒與聽力&lt;br /&gt;- 生長與生殖&lt;br /&gt;最活躍時段：17–19 時&lt;br /&gt;最不活躍時段：5–7 時&lt;br /&gt;&lt;!-- sep --&gt;腎經藏先天之精，為其他所有臟腑提供能量儲備。失衡表現為腰膝痠軟、足冷、耳鳴、尿頻和恐懼。平衡時帶來耐力、意志力以及持續到老年的力量。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>心包陰</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 護衛心臟&lt;br /&gt;- 循環&lt;br /&gt;- 情感關係&lt;br /&gt;最活躍時段：19–21 時&lt;br /&gt;最不活躍時段：7–9 時&lt;br /&gt;&lt;!-- sep --&gt;心包經護衛心臟免受內外衝擊，並主管與他人的親密關係。失衡表現為胸中憋悶、壓力下心悸、情感受傷和難以敞開心扉。平衡時帶來溫暖、信任的關係和情感上的保護。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>小腸陽</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 分清泌濁&lt;br /&gt;- 吸收食物&lt;br /&gt;- 判斷清晰&lt;br /&gt;最活躍時段：13–15 時&lt;br /&gt;最不活躍時段：1–3 時&lt;br /&gt;&lt;!-- sep --&gt;小腸經對身體攝入的一切——包括食物和印象——進行分揀。失衡表現為腹痛、吸收不良、肩頸疼痛以及難以分辨輕重緩急。平衡時帶來正確的判斷力和良好的消化。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>大腸陽</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>五行：金&lt;br /&gt;主管：&lt;br /&gt;- 排泄&lt;br /&gt;- 結腸對水分的吸收&lt;br /&gt;- 放下&lt;br /&gt;最活躍時段：5–7 時&lt;br /&gt;最不活躍時段：17–19 時&lt;br /&gt;&lt;!-- sep --&gt;大腸經排出身體不再需要的東西。失衡表現為便秘或腹瀉、皮膚問題、牙痛、鼻塞以及執著於過去。平衡時帶來輕鬆感和接受新事物的準備。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>膽陽</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>五行：木&lt;br /&gt;主管：&lt;br /&gt;- 分泌膽汁&lt;br /&gt;- 決斷&lt;br /&gt;- 身體兩側&lt;br /&gt;最活躍時段：23–1 時&lt;br /&gt;最不活躍時段：11–13 時&lt;br /&gt;&lt;!-- sep --&gt;膽經輔助肝臟，並賦予決斷的勇氣。失衡表現為口苦、脂肪消化不良、太陽穴處偏頭痛、身體兩側疼痛和優柔寡斷。平衡時帶來勇氣以及迅速而正確的決斷。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>胃陽</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>五行：土&lt;br /&gt;主管：&lt;br /&gt;- 受納腐熟水穀&lt;br /&gt;- 食慾&lt;br /&gt;- 使食物下行&lt;br /&gt;最活躍時段：7–9 時&lt;br /&gt;最不活躍時段：19–21 時&lt;br /&gt;&lt;!-- sep --&gt;胃經受納食物，並為脾的運化做好準備。失衡表現為胃灼熱、噁心、噯氣、食慾過旺或不振以及腿前側疼痛。平衡時帶來健康的食慾和營養充足的感覺。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>三焦陽</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 體溫&lt;br /&gt;- 水液通道&lt;br /&gt;- 協調三個體腔&lt;br /&gt;最活躍時段：21–23 時&lt;br /&gt;最不活躍時段：9–11 時&lt;br /&gt;&lt;!-- sep --&gt;三焦經連接胸腔、上腹和下腹，保持其溫度和水液的平衡。失衡表現為身體局部發冷或發熱、水腫、容易感冒以及對變化適應能力差。平衡時帶來均衡的體溫和良好的適應能力。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>膀胱陽</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>五行：水&lt;br /&gt;主管：&lt;br /&gt;- 儲存和排出尿液&lt;br /&gt;- 背部與脊椎&lt;br /&gt;- 神經系統&lt;br /&gt;最活躍時段：15–17 時&lt;br /&gt;最不活躍時段：3–5 時&lt;br /&gt;&lt;!-- sep --&gt;膀胱經沿整個背部循行，經過每個臟腑的腧穴。失衡表現為背痛、頸部僵硬、尿頻或尿痛、緊張和膽怯。平衡時帶來放鬆的背部、穩定的神經和復原力。&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>頁面設定</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>頁面大小</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>邊界</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>頁碼</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>顯示頁碼</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>垂直位置</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>水平位置</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>頁首和頁尾</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>頁首</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>頁尾</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1×%2 公釐（%3×%4 英吋）</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 英吋</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>選擇影像</translation>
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
        <translation>手指</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量調色盤</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>對比度調色盤</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>能量量測分析</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（參數）</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>（能量量測分析）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（手指）</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>牙齒</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官和系統</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>手指和扇區</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>請至少勾選一個選項</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官和系統</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>手指和扇區</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>無法將圖片轉換為灰階。</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>沒有可讀取的圖片。</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>無法讀取圖片：無法識別其格式或尺寸。</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>圖片標示的尺寸為 %1 x %2 像素；不讀取大於 %3 x %3 的圖片。</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>未讀取 %1 x %2 像素的圖片：加上之前已讀取的圖片，解碼後將超過一個檔案的圖片可佔用的 %3 MiB。</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>無法解碼圖片：%1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>無法開啟圖片檔案：%1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>沒有可寫入的圖片。</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>不讀取此圖片：其資料與檔頭標示的 %1 x %2 像素尺寸不符。</translation>
    </message>
</context>
<context>
    <name>PlotNavigator</name>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>增大 X 軸比例</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>減小 X 軸比例</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>增大 Y 軸比例</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>減小 Y 軸比例</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>到開頭</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>到末尾</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>清單為空</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;一般&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;檔名&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;建立時間&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;修改時間&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;使用者資訊&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;姓名&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;性別&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;出生日期&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;新增備註&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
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
        <translation>磁碟可用空間不足</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 需要更多可用空間。請刪除舊的或不需要的檔案以釋放磁碟空間。

可用空間 %2（%3）</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 檔案 (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel 檔案 (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>匯出為 CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存為 PDF</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>位元組</translation>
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
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>無法開啟「%1」</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
</context>
<context>
    <name>QVReport</name>
    <message>
        <source>List empty</source>
        <translation>清單為空</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>選擇…</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>更多…</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>裝置已連線</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>裝置已斷開</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>正在連線主機</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>遠端連線已建立</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>遠端連線已關閉</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>連線錯誤：%1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>讀取位元組… %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>寫入位元組… %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>設定影像處理參數…</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>網路服務上找不到此量測。</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>此量測尚未計算。</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>網路服務無法計算此量測。</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>網路服務無法計算此量測：%1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>此量測尚未計算，或網路服務忙碌中。請稍後重試。</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>網路服務拒絕了下載。請重新登入。</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>網路服務無法傳送此量測（錯誤 %1）。</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>網路服務未及時回應。請檢查網路連線。</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>無法連線到網路服務。請檢查網路連線。</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_tw.html</translation>
    </message>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_tw.html</translation>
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
        <translation>調整影像大小</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>影像寬度</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>影像高度</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>保持比例</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>左</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>無法在伺服器上建立量測，請聯絡管理員。</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>帳號或密碼無效。請重試。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>密碼錯誤，請重試。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>拒絕存取。</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>請檢查網路連線。</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>伺服器拒絕建立量測（錯誤 %1）。</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>連線伺服器時發生錯誤。
請檢查網路連線。</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>伺服器不接受該手指影像（錯誤 %1）。</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>每 1 秒</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>每 2 秒</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>每 3 秒</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>每 4 秒</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>每 5 秒</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>每 10 秒</translation>
    </message>
    <message>
        <source>Every 20 seconds</source>
        <translation>每 20 秒</translation>
    </message>
    <message>
        <source>Every 30 seconds</source>
        <translation>每 30 秒</translation>
    </message>
    <message>
        <source>Every 60 seconds</source>
        <translation>每 60 秒</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>動態</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>無法將手指圖片儲存到磁碟：%1
該圖片保留在記憶體中，並將與下一張圖片一起儲存。請釋放一些磁碟空間。</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>執行在 %n 秒的準備時間結束之前就已終止：未記錄任何內容，因此未儲存任何內容。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>%1 is missing</source>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>無法啟動</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>因訊號 %1 而結束</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>以結束代碼 %1 結束</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>選擇裝置</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>從清單中選擇：</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>裝置類型</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>所選裝置：
%1（%2）</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>請選擇合適的裝置</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>輸入資料夾名稱</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>請選擇有效的目錄</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>大工具列圖示</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神經中樞</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>彩色檢視</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>簡潔檢視</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>圖表參數</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> 磅</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>刻度</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>顯示秒</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>顯示資料點</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>主分頁</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>比較分頁</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>標籤顏色</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>選取顏色</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>colour theme</comment>
        <translation>深色</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>分享圖片</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>連結</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Please enter email address</source>
        <translation>請輸入電子郵件地址</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>請輸入收件人的電子郵件地址。</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>電子郵件地址無效。</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>分享時發生錯誤。</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>訊息已傳送。</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左對齊</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右對齊</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>字型顏色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>選擇字型</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>小型編輯器</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>脈輪音樂</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>: %1%</source>
        <translation>：%1%</translation>
    </message>
</context>
<context>
    <name>SphereDialogForm</name>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>圖示</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>下</translation>
    </message>
</context>
<context>
    <name>TimeSeriesWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>全部列印</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>儲存所選內容</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>將所選內容儲存到新檔案</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>列印所選內容</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>所選樣本不能替換其所屬的量測。請選擇其他檔案。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>剪下所選內容？</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>檔案已修改。
是否儲存變更？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Physical cycle</source>
        <translation>體力週期</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>情緒週期</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>智力週期</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>日期範圍：</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>自動縮放</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物節律</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>調校裝置</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>無法啟動更新程式 %1：%2。Lumivex 將繼續執行。</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>未上傳</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>已上傳</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>正在上傳…</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>離線量測</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>載入檔案 %1 時發生錯誤</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>帳號或密碼無效。請重試。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>密碼錯誤，請重試。</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>量測資料有誤，無法計算。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>拒絕存取。</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>請檢查網路連線。</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>連線伺服器時發生錯誤。請檢查網路連線。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>刪除量測？</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>全面量測</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>單指</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>壓力量測</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>緊張模式</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>動態</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>能量量測分析</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>整體</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Invalid video file name, frame rate or frame size</source>
        <translation>影片檔名、影格速率或影格尺寸無效</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>無法設定影片檔案 %1</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>%1 不是可讀取的影片</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>檔案總數 100 / 大小 400Mb / 可用空間 10Gb</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>匯出影格</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>正在匯出影格，請稍候</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>檔案總數：&lt;b&gt;%1&lt;/b&gt;（&lt;b&gt;%2&lt;/b&gt;）</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>可用空間：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>選擇儲存影片的目錄</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>以下影片未儲存（可能已存在同名檔案）：
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>匯出檔案「%1」的影格時發生錯誤</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>刪除檔案？</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>以下影片無法刪除：
%1</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1 檔案 (*.lvd);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>以其他名稱儲存量測</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>檢視手指</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>顯示扇區</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>顯示輪廓</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>影像尺寸</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>橢圓尺寸</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>內圓半徑</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面積（校）</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量（校），×10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均輝光強度</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>內部雜訊</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>內部雜訊，%</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>內輪廓長度</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>內輪廓半徑</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外輪廓長度</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外輪廓半徑</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>熵係數</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形狀係數</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>光譜參數</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大強度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小強度：</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均強度：</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>峰值強度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>光譜寬度：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>直方圖位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>像素數：</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黑階</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>放電能量</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>功率等級</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>提前量</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主要</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光譜</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>等值線</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量調色盤</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>對比度調色盤</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>所有扇區</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>儲存手指圖片</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>完整影像</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;面積&lt;/b&gt; – 受測者產生的光量子數量，以電腦單位（像素）表示。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;面積（校）&lt;/b&gt; – LUMIVEX 圖輝光面積與校正圓柱體輝光面積之比（針對扇區或完整影像）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;正規化面積&lt;/b&gt; – LUMIVEX 圖面積與內橢圓面積之比。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;強度&lt;/b&gt; – 光輻射的平均能量，以電腦單位表示。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;內部雜訊&lt;/b&gt; – LUMIVEX 圖內輪廓中的光量，是機體活動的特徵。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;能量&lt;/b&gt; – 光的能量，單位為 10&lt;sup&gt;-2&lt;/sup&gt; 焦耳。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;能量（校）&lt;/b&gt; – 按扇區角度大小校正後的能量。</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;熵係數 (EC)&lt;/b&gt; – LUMIVEX 圖外輪廓與內輪廓之比。</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;形係數 (FC)&lt;/b&gt; – 按以下公式計算：FC = aL&lt;sup&gt;2&lt;/sup&gt;/S，其中 L 為 LUMIVEX 圖外輪廓的長度，S 為 LUMIVEX 圖的面積。</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>針對扇區或完整影像計算的參數的標準值。</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>能量（校）</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>偏高</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>檢視記錄檔</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>輸入以搜尋…</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>向前搜尋</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>向後搜尋</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>區分大小寫</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>全字匹配</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>The log file %1 could not be emptied.</source>
        <translation>無法清空記錄檔檔案 %1。</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>無法載入程式視窗（程式旁的模組 %1）：%2</translation>
    </message>
</context>
<context>
    <name>XlsxWriterLibrary</name>
    <message>
        <source>XLSX tables</source>
        <translation>XLSX 表格</translation>
    </message>
</context>
<context>
    <name>YinYangWidgetPrivate</name>
    <message>
        <source>Yang</source>
        <translation>陽</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>陰</translation>
    </message>
</context>
<context>
    <name>ZovEmulator</name>
    <message>
        <source>Battery</source>
        <translation>電池</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>風扇開啟</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>風扇逾時</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
</context>
<context>
    <name>ZovLumivex</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>黑階 [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>增益 [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>放電能量 [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>頻率，x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>功率等級 [0..100]</translation>
    </message>
</context>
<context>
    <name>ZovLumivex3</name>
    <message>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>裝置類型</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>功率等級</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>提前量</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黑階</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>電池</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>纜線</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>風扇開啟</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>風扇逾時</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>左側裁切</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>新增人員</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>新增備註</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>編輯人員</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>請輸入完整的出生日期（日、月、年），或留空</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>出生日期不能晚於今天</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>姓名最多只能有 %1 個字元</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>備註最多只能有 %1 個字元</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>刪除標籤？</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>焦耳</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>請確認%1和%2以相同的力度按壓且位置正確——影像大小差異過大。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>請檢查%1手各手指在電極上的按壓力度和位置是否正確。拇指內切橢圓的大小不應小於其他手指。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>請檢查%1手食指、中指和無名指在電極上的按壓力度和位置是否正確。內切橢圓的大小應基本相同。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>請檢查%1手各手指在電極上的按壓力度和位置是否正確。小指內切橢圓的大小不應大於其他手指。</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>左、右</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>請檢查%1手手指上藍線的垂直位置。</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>部分手指輝光被截斷！請將%1手手指移近影像框的中心。</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>請確認兩根手指的位置都正確——影像大小差異過大。</translation>
    </message>
</context>
</TS>
