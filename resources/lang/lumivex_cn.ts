<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>请输入标记</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> 小时</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source> second</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>编辑标记</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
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
        <translation>形状系数 左</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>形状系数 右</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>左侧能量占优</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>右侧能量占优</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>复原力</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>能量储备</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>交感/副交感平衡</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>左侧失衡器官数</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>右侧失衡器官数</translation>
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
        <translation>过高</translation>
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
        <translation>显示调试信息</translation>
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
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>能量视图详情</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均辉光强度</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>将鼠标悬停在各能量视图图像上，选择要查看的器官或系统。</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1，彩色图像</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1，黑白图像</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>左侧视图</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>正面视图</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>右侧视图</translation>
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
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量场</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>查看平衡视图</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>之前 – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>之后 – %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>将鼠标悬停在各脉轮上查看说明</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>保存能量场</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>（能量场）</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>（脉轮）</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>比较能量场</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>所有系统</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>体力周期</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>情绪周期</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>智力周期</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物节律</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>显示范围：从</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>脚本编辑器</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源代码</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>输入以搜索参数…</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>全部运行</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>导出手指图像</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>文档已修改。
是否保存更改？</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>打开脚本</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>脚本 (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>保存脚本</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>脚本已停止：运行时间超过 %1 秒。</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>第 %1 行出现未捕获的异常：%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 的结果&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>选择保存图片的目录</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>无法写入图片：
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[已省略 %n 段输出]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>无法启动脚本引擎：%1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>未捕获的异常：%1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>脚本已停止。</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>脚本已终止：它所需内存超过了脚本引擎可使用的 %1 MiB（设置项“calcscript/memoryLimit”）。</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>脚本引擎出错：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>有 %n 个图片窗口未打开：每次运行最多打开 %1 个。</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>脚本引擎已随脚本一同结束：之前运行保留的内容已丢失。</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>校准失败。请检查校准线缆的连接后重试。如果问题仍然存在，请联系当地代理商。</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>无法校准设备。</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>数据计算出错。请重试。</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>钛圆柱体位置不正确。</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>图像尺寸</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>椭圆尺寸</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>内圆半径</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>归一化面积</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均辉光强度</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部噪声</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>内部噪声，%</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内轮廓长度</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内轮廓半径</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外轮廓长度</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外轮廓半径</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>熵系数</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形状系数</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大强度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小强度：</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均强度：</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>峰值强度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>光谱宽度：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>直方图位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>强度：</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>像素数：</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>分析区域半径</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>光谱参数</translation>
    </message>
    <message>
        <source>Capture settings</source>
        <translation>采集设置</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>显示原始图像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>对比度调色板</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>椭圆位置</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光谱</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>显示扇区</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>重置椭圆位置</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>显示轮廓</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>获取图像</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>设备参数</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>录制视频</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>没有与“%1”匹配的档案卡。</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>没有带所选标记的档案卡。</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>档案卡列表</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>添加档案卡</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>按标记筛选</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>粘贴测量</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>输入以搜索…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>删除用户 &lt;b&gt;%1&lt;/b&gt;？</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>结论</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标记</translation>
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
        <translation>脉轮序号</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>脉轮名称</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>中枢名称</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>在身体层面的投射</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>关键词</translation>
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
        <translation>所主导的情感</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>心理层面</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>身体层面</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>功能表现</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>调理脉轮的效果</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>替代颜色</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>对齐度</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>海底轮</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>神经系统中枢 1</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>位于肛门与生殖器之间的脊柱末端，会阴区域</translation>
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
        <translation>嗅觉</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>生存本能、安全感、踏实感、耐心、对生活的信任</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>脊柱、骨骼、腿和脚、大肠、直肠、肾脏</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>为身体提供生命能量，支持耐力、免疫力、骨骼强度以及废物排出</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>增强稳定感和安全感，提高身体耐力，帮助在压力下保持冷静</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>肾上腺、肾脏、直肠、大肠、脊柱、下肢及整个骨骼系统</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>恐惧、不安全感、缺乏精力、无根感</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>贪婪、固执、执着于物质</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>生殖轮</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>神经系统中枢 2</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>脐下 4–6 厘米，耻骨水平</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>吸引力、物质创造力</translation>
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
        <translation>味觉</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>情感、感性、创造力、生活乐趣、接受变化和享受快乐的能力</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>生殖器官、膀胱、肾脏、淋巴</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>调节体液、生殖与性能量</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>打开通往情感和创造冲动的通道，增强吸引力，帮助人毫无负疚地享受生活</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>生殖系统、膀胱、肾脏、淋巴系统、体液平衡</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>情感冷漠、负疚感、欲望丧失</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>情感依赖、焦躁不安、纵情享乐</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>太阳神经丛轮</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>神经系统中枢 3</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>脐上 5–7 厘米，太阳神经丛</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>意志、毅力、力量、决心</translation>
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
        <translation>视觉</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>意志力、自尊、个人力量、抱负、自律、责任感</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>胃、肝脏、胆囊、胰腺、脾脏、小肠</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>主管消化和新陈代谢，在全身分配能量，并保持体温稳定</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>培养自信和决心，使人更容易设定目标并实现目标，在必要时说“不”，主动行动而不是等待；它还支持消化、体重稳定，以及让人在他人压力下坚持自己道路的内在力量</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>胃、肝脏、胆囊、胰腺、脾脏、小肠及整个消化道</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>自我评价低、优柔寡断、依赖他人意见</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>控制欲、愤怒、完美主义、过度劳累</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>心轮</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>神经系统中枢 4</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>胸腔中央</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>爱、善良、同情、和谐</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>风</translation>
    </message>
    <message>
        <source>love</source>
        <translation>爱</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>触觉器官</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>爱、同情、宽恕、接纳自己和他人、情绪平衡</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>心脏、肺、胸腺、循环系统、乳房、手臂和双手、上背部、肩部</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>调控心脏和血液循环、呼吸及免疫防御，并连接下部和上部脉轮，使其协调平衡地运作</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>向他人敞开心扉，帮助宽恕旧日伤痛，接纳本来的自己；人际关系变得更温暖、更真诚，孤独和嫉妒失去力量，人感到自己是周围世界的一部分；在身体层面，它使呼吸顺畅、心律平稳，并支持免疫系统和血液循环</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>孤独、害怕受伤、无法接受爱</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>嫉妒、占有式的爱、为他人牺牲自己</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>喉轮</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>神经系统中枢 5</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>天蓝色</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>颈根部，胸腺</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>创造力、和谐、沉着、自我实现</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>以太</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>创造力</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>听觉</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>自我表达、沟通、真诚、创造性的言语、倾听能力</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>咽喉、甲状腺、声带、颈部、口腔、耳朵</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>主管言语和听觉、甲状腺和代谢速率、上呼吸道，以及表达思想和情感的能力</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>释放声音，帮助人平静地说出自己的真实想法，并被他人倾听和理解</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>甲状腺和甲状旁腺、咽喉、喉部、颈部、耳朵、上呼吸道</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>羞怯、表达困难、害怕被评判</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>多嘴、傲慢、不倾听他人</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>眉心轮</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>神经系统中枢 6</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>大脑中心，松果体</translation>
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
        <translation>心智、直觉</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>直觉</translation>
    </message>
    <message>
        <source>intuition, imagination, insight, clarity of thought, memory, concentration and wisdom</source>
        <translation>直觉、想象力、洞察力、思维清晰、记忆、专注和智慧</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>大脑、眼睛、垂体和松果体、神经系统</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>主管思维、记忆和专注、视觉，以及通过垂体进行的激素调节；它使人看清事件之间的联系，预见其发展，并及时做出决定</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>提高注意力和记忆力，发展直觉和想象力，帮助人从整体上看待局面；思路更清晰，睡眠更深沉，做决定时疑虑更少</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>大脑、眼睛、鼻子、垂体和松果体、激素系统，以及对睡眠和觉醒的中枢调节</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>思维混乱、记忆力差、缺乏想象力</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>沉溺于幻想、头痛、思虑过度</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>顶轮</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>神经系统中枢 7</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>头顶，颅顶</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>宇宙感知、超意识、合一</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>意志、意识、创造力</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>集体心智</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>灵性、合一感、更高的意识、内心平静、生命的意义</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>大脑皮层、中枢神经系统、松果体、皮肤</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>将人与整体相连，赋予意义感和目标感，通过松果体调节身体节律，并协调所有其他中枢及神经系统的工作</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>带来内心的平静和成为更宏大整体一部分的感觉；人在所做的事情中找到意义，忧虑不再纠缠，所有其他脉轮的能量被汇聚起来，导向成长与创造</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>大脑皮层、中枢和周围神经系统、松果体、皮肤、睡眠与活动的昼夜节律，以及身体的整体协调</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>冷漠、失去意义感、孤立</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>脱离日常生活、精神上的骄傲</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>自主神经系统中枢</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>受调控的器官和系统：</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>心理层面：</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>心身医学方法</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>Lumivex 软件以沿脊柱分布的七个中枢的形式显示身体能量，即阿育吠陀医学中的脉轮。脉轮扇区不同于用于器官和系统的手指扇区：每个脉轮汇集了阿育吠陀传统归属于它的多个手指的扇区。</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>中枢的大小表示其扇区的能量。中枢的平衡是左手与右手之间的差异：偏向一侧的中枢从该侧的手获得更多能量。</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>轴线周围的通道表示中枢偏离正常值的程度：在灰色或绿色通道内，偏离属于正常；在黄色通道内为中等；在红色通道内为较高。</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>偏向图片左侧表示内倾，即中枢能量向内转；偏向图片右侧表示外倾，即能量向外表达。下文为每个脉轮分别描述了这两种极端情况。</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>脉轮 %1（%2）</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>极端内倾：</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>极端外倾：</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>错误：无法启动变调器。</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>错误：无法访问输入流进行读取</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>输入文件使用了不受支持的编码。</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>错误：声音样本超过四分钟。</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>错误：文件“%1”不包含声音。</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>错误：无法访问输出文件流。</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>错误：无法打开文件“%1”进行写入。</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>错误：无法打开文件“%1”进行读取。</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>写入 WAV 文件时出错。</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
仅支持 8 位或 16 位采样的 WAV 文件。无法打开 %1 位采样格式的 WAV 文件。</translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>输入文件已损坏或不是 WAV 文件</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>错误：WavInFile::read(char*, int) 仅适用于 8 位采样。</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>错误：WavOutFile::write(const char*, int) 仅接受 8 位采样。</translation>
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
        <translation>对齐度</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>不对称</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>对齐度</translation>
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
        <translation>神经中枢信息</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>脉轮信息</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>对齐度</translation>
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
        <translation>外倾</translation>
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
        <translation>内在情感</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>内倾</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>脉轮动态</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>脉轮不对称 %1</translation>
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
        <translation>显示原始图像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>对比度调色板</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>通过比较三次连续测量，您可以获得附加信息以及对心理情绪状态的分析。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>从比较中移除？</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>创建时间（时长）</translation>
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
        <translation>比较</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>示意图</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云图</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>神经动力学特征</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量场</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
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
        <translation>能量图</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面积图</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>神经动力学</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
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
        <translation>中间</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>彩色视图</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神经中枢</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>左侧能量</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>正面能量</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>右侧能量</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>脉轮对齐度</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>神经中枢对齐度</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>比较 %1 – 图表</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>比较 %1 – 示意图</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>比较 %1 – 云图</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>比较 %1 – 统计</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>比较 %1</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>比较能量场</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>比较图</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>平衡 %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>比较能量场</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>比较参数</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>正在加载…（%1/%2）</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>完整图像</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>能量储备</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>文件中没有测量。</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>文件中没有测量信息。</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>文件中有 %n 张图片无法读取：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>以及其他 %n 项。</numerusform>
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
        <translation>参数</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量场</translation>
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
        <translation>面积</translation>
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
        <translation>名称</translation>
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
        <translation>牙齿</translation>
    </message>
    <message>
        <source>#%1 %2</source>
        <translation>第 %1 号 %2</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>阴阳</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>阴</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>阳</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官和系统</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>器官</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>手指和扇区</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>扇区</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>文件大小为 %1 字节；大于 %2 字节的文件不会打开（data/maxFileSize）。</translation>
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
        <translation>日期筛选</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <translation>自动</translation>
    </message>
    <message>
        <source>Device config</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光谱</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>等值线</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>质量检查</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>未滤波图像</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>显示原始图像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>对比度调色板</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>显示轮廓</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>显示图像中心</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>图像中心 (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>图像尺寸</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>椭圆尺寸</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>内圆半径</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>归一化面积</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均辉光强度</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内轮廓长度</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内轮廓半径</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外轮廓长度</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外轮廓半径</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>熵系数</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形状系数</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>上扇区能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>下扇区能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>左扇区能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>右扇区能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>上/下差异，%</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>左/右差异，%</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>光谱参数</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大强度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小强度：</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均强度：</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>峰值强度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>光谱宽度：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>直方图位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>强度：</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>像素数：</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>显示滤波后的光谱</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>内椭圆</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>能量平衡</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>充电控制</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>正在连接…请稍候。</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>噪声滤波器</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>获取图像</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>读取参数</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>连续测量</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>图像数量</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>设备参数</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>正在进行…</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>无图像</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>请取出金属圆柱插件，对玻璃电极周围区域通风，然后将金属圆柱插件放回。</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>下一周期将在 %n 秒后开始</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>已通过</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>内半径错误：%1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>图像上下部分的能量平衡错误 %1%（%2/%3）</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>图像左右部分的能量平衡错误 %1%（%2/%3）</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>已设置新值：%1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>参数不存在</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>质量检查已通过。</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>请停止质量检查。</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>正在加载设备信息…</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>加载数据出错</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>启用日期</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>最近采集日期</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>最近校准日期</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>测量总数</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>采集总数</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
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
        <translation>应用更改</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>用户自定义</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>已存在同名预设。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>删除预设？</translation>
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
        <translation>右耳、鼻、上颌窦</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>颌部、右侧牙齿</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>甲状腺、咽喉、喉、气管</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>颌部、左侧牙齿</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>左耳、鼻、上颌窦</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>左眼</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>大脑区（皮层）</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊柱 – 颈段</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊柱 – 胸段</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊柱 – 腰段</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>骶骨、前列腺</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>骶骨</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>尾骨、小骨盆区、前列腺</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盆区</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>盲肠</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>阑尾</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>升结肠</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>横结肠</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>胸腔区、呼吸系统</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系统</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>胆囊</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝脏</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右肾</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系统</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>大脑区（血管）</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>垂体</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲状腺</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>胰腺</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>肾上腺</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖系统</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾脏</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神经系统</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>下丘脑</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果体</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指肠</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>回肠</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸系统</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸系统</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心脏</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠状血管</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>降结肠</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>乙状结肠</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>直肠、前列腺</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>直肠</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>左肾</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>腹部区</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>心脏左部</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>空肠</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>心脏右部</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>完整图像</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>显示标签</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>显示标题</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>对应的元素</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>主管</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>相关器官</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>失衡的表现可能包括</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>为恢复平衡，阿育吠陀建议</translation>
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
        <translation>风和以太（空间）</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>运动，包括呼吸、循环和神经冲动</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>结肠、大脑、大腿、骨骼、肾脏、膀胱、胰腺</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>焦虑、皮肤干燥、便秘、睡眠不安</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>温暖、湿润、使人踏实的食物，规律的日常作息，油按摩和充分休息</translation>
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
        <translation>消化、新陈代谢和能量生成</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>小肠、肝脏、脾脏、胆囊、肾脏、心脏、胰腺</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>易怒、炎症、烧心、身体过热</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>清凉性食物（如甜味水果和绿叶蔬菜）、适度工作、亲近自然和舒缓的运动</translation>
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
        <translation>身体的结构和润滑</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>胃、肺、心包、三焦、膀胱、胰腺</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>倦怠、体重增加、充血、执着、消化缓慢</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>清淡、温热和辛辣的食物，规律的剧烈运动，多样化的生活和早起</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>阿育吠陀认为有三种基本能量——督夏，它们主管身体的生理和心理功能：瓦塔、皮塔和卡法。每个人都有出生时即已确定的独特组合，阿育吠陀称之为体质或原初本性（Prakriti）。它塑造身体的体型、新陈代谢和性情。生活方式、饮食、季节、年龄和压力会使督夏偏离这种天然平衡，阿育吠陀认为这类失衡是大多数健康问题的根源。下列数值显示每种督夏偏离其平衡状态的程度。</translation>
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
        <translation>督夏信息</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>无法将下载的文件保存到此计算机。</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>此测量的下载已中断。请检查网络连接后重试。</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>编辑文档</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>两端对齐</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>插入图像</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>打印文档</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>没有可写入文档的文件夹。</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>编辑图像</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>填充颜色</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>编辑手指图像</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>画笔大小</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>编辑椭圆</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>重置椭圆</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>编辑离线测量</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>对齐度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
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
        <translation>能量图</translation>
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
        <translation>建议</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>能量储备</translation>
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
        <translation>能量水平：%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>器官</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>牙齿</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>经络</translation>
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
        <translation>生活方式结论与建议&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;由 Lumivex 健康团队编写&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>您生活中的以下领域需要调整：</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>您的生活方式堪称理想！您是如何做到的？请与他人分享您的秘诀。</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>您的生活方式近乎理想。这让我们印象深刻！</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>您的生活方式属于正常水平，但仍有提升空间。您可以做得更好。</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>您的生活方式属于一般水平，但您可以做得更好！</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as short or broken sleep, irregular meals, too little movement and lasting strain. Small, steady changes usually bring it back.</source>
        <translation>能量低往往由生活方式因素引起，例如睡眠时间短或睡眠断续、饮食不规律、运动过少以及长期紧张。微小而持续的改变通常能使能量恢复。</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>优先保证高质量睡眠：在固定时间睡足七到九小时。</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>全天饮用足量的水，保持水分充足。</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>均衡饮食，以未加工食品、蔬菜、水果和蛋白质为主。</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>坚持规律的体育活动，哪怕每天只是短时间散步。</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>通过放松技巧（如缓慢呼吸或冥想）管理压力。</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>每晚睡前使用 Tunari 设备。</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>避免会导致能量骤降的油腻饮食和添加糖。</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>每天饮水 1–2 升。</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>久坐时穿插活动或伸展，打破长时间静坐。</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>能量低和压力高往往相互加剧：紧张会扰乱睡眠和恢复，而疲倦会让每一项要求都显得更加沉重。</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>最恰当的做法是先恢复休养能力，再逐步减轻负担：</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>将睡眠作为首要的恢复目标</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>保持固定的起床时间，包括周末。</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>营造安静、黑暗、凉爽的卧室，不在卧室里使用屏幕设备。</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>避免深夜进食油腻食物，临睡前避免饮酒和摄入咖啡因。</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>如有鼾声过大、呼吸暂停或睡后仍不解乏的情况，请就医检查。</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>进行温和、循序渐进的活动</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>从力所能及的活动开始，例如步行十分钟，然后每周略有增加。</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>避免&amp;laquo;暴起暴落&amp;raquo;的模式，即状态好的日子里活动过量，随后体力崩溃。</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>规律的活动有助于改善睡眠、情绪、专注力和抗压能力。</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>稳定营养和水分摄入</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>定时进餐，饮食中包含蛋白质、蔬菜或水果以及全谷物。</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>避免靠反复摄入咖啡因或高糖食物来硬撑疲劳。</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>确保全天摄入充足的液体。</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>减轻压力负荷，而不仅仅是减轻压力反应</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>找出两三个最大的压力源，并为每个压力源选择一个切实可行的步骤。</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>每天进行简短的放松练习，例如缓慢呼吸或安静地散步。</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>如果焦虑、情绪低落、易怒或注意力不集中持续数周，请向专业人士求助。</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>开始记录您的日常活动</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>记录睡眠时间和质量、饮食、活动、压力源和能量水平，以便发现规律。</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>咨询专业人士</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>紧急求助</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>如果疲劳伴有胸痛、呼吸急促、晕厥、突然无力或自我伤害的念头，请立即就医。</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>切实可行的初步目标不是立即达到能量巅峰，而是让每一天更加稳定、更可预期。</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>您处于最佳区间。请继续保持。</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>压力偏高应被视为一个有意义的健康信号：它尚未造成危害，但它提示您负荷已超过恢复能力。</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>即时措施</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>缓慢呼吸 3 到 5 分钟：吸气四秒，呼气六秒。</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>每小时离开屏幕短暂休息一下。</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>每天在白天到户外散步一次。</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>中午以后限制咖啡因摄入。</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>夜间不要把手机放在床边。</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>日常基础</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>良好的睡眠是关键：保持固定的就寝和起床时间。</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>定时进餐，不要不吃早餐。</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>大多数日子里至少活动二十分钟。</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>每天安排一小段只属于自己的时间。</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>至少与一位能给予支持的人保持联系。</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>心理策略</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>坚持写 1 到 2 周的简短压力日志：发生了什么、您的感受如何、什么有所帮助。</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>区分您能改变的和不能改变的事情，并针对前者采取行动。</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>设定切合实际的每日优先事项，拒绝可以推迟的任务。</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>如果工作是主要原因，请与相关人员谈谈工作量和期望。</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>在接下来的两周里，坚持比强度更重要：</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>固定的就寝和起床时间。</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>大多数日子里进行二十分钟轻度到中度的活动。</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>每天两次，每次五分钟的缓慢呼吸或接地练习。</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>每天或每周数次进行一次有意义的社交接触。</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>针对主要压力源采取一项明确且力所能及的行动。</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>每周末简要回顾哪些做法有帮助、哪些没有。</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>压力高并不只是感到忙碌：它使身体处于警觉状态，扰乱睡眠和消化，并随着时间推移消耗身体储备。</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>当务之急</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>每天数次进行 2 到 3 分钟的缓慢呼吸。</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>将未来几天的任务缩减到真正必要的范围。</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>首先保证睡眠时间。</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>告诉您信任的人您的近况。</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>避免将酒精、尼古丁或镇静剂作为主要的应对方式。</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>日常建议</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>保持固定的睡眠和起床时间表。</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>定时吃简单的饭菜。</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>每天步行或进行轻柔的活动，最好在户外。</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>晚间减少接触新闻、社交媒体和屏幕。</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>在繁重的任务之间安排短暂的休息。</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>少摄入咖啡因，中午以后不要摄入。</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>每天用简短的笔记记录压力诱因、睡眠、咖啡因、症状和恢复情况。</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>紧急警示信号</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>如出现胸痛、心悸伴头晕、呼吸急促、无法平息的恐慌或伤害自己的念头，请立即就医。</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>实用结论</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>合理的初步计划是：</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>稳定睡眠和进餐时间。</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>每天增加轻度活动和简短的呼吸练习。</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>减少咖啡因和不必要的刺激。</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>找出并调整主要压力源。</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>如果症状持续、严重或加重，请安排专业评估。</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>目标不是消除所有压力，而是恢复在压力期之间自我恢复的能力。</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>交感/副交感平衡</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>自主神经系统（ANS）不稳定</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>自主神经系统功能障碍或不稳定常与长期压力、睡眠不佳或精疲力竭有关。</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>它可能导致直立性低血压、心悸、出汗、消化不适和疲劳等症状。</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>交感神经系统与副交感神经系统之间常存在失衡，并且会迅速地从一侧转向另一侧。</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>应对自主神经系统不稳定的建议</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>咨询专业人士。</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>交感神经系统（SNS）占优意味着身体处于激活和准备状态的时间超过了需要。</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>交感神经占优会引起脉搏加快、肌肉紧张和焦躁不安等症状。</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>它使应激激素保持在高水平，并减缓消化。</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>它使人更难放松，下班后更难放下工作。</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>交感神经占优会对睡眠质量和恢复产生负面影响。</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>通过正念、呼吸练习或冥想管理压力。</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>在白天安排规律的休息。</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>限制咖啡因和其他兴奋剂。</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>多花时间亲近自然。</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>让晚间保持平静，不安排繁重的任务。</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>在一周中安排爱好和令人愉快的活动。</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>通过改变生活方式，使夜间状态转向副交感神经张力</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>保持固定的睡眠时间表和平静的睡前习惯，告诉身体一天已经结束。</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>呼吸与放松技巧</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>每天数次练习几分钟腹式（深腹）呼吸。</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>睡前进行正念冥想或引导式放松练习。</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>每晚睡前在床上使用 &lt;b&gt;Tunari&lt;/b&gt; 设备。</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>可以考虑接地练习，例如赤脚在草地上行走。</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>使用薰衣草或洋甘菊等舒缓香气（芳香疗法）帮助放松。</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>体育活动</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>进行瑜伽、太极或冥想等温和的练习，而不是在晚间进行高强度训练。</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>每天晚饭后至少步行 20 分钟。</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>副交感神经系统（PNS）占优意味着身体大部分时间处于休息、消化和恢复的状态。</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>副交感神经占优有利于身心健康，但当其过强时，可能伴有动力不足、迟缓和低血压。</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>通过适当的交感神经反应（例如规律的积极锻炼和明确的日常目标）来平衡副交感神经占优，能让您既平静又警觉。</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>您的自主神经平衡处于最佳状态。请继续保持。</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>复原力</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>您与环境处于良好的平衡（稳态）状态。您身体上的问题可以由身心力量加以代偿。请继续保持。</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>您与环境的平衡（稳态）水平较低。您身体上的问题难以由身心力量代偿。请减轻负荷、恢复睡眠并咨询专业人士。</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>您与环境的平衡（稳态）水平偏低。您身体上的问题未能完全由身心力量代偿。请检查您的压力和能量水平。</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>能量储备</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>您的线粒体储备处于最佳状态。您可以充分发挥身心的全部力量。请继续保持。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>您的线粒体储备处于中等水平。请尽量避免高压力和过度的体力负荷。注意您的睡眠和营养。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>您的线粒体储备偏低。为避免不良后果，您需要找出原因。请降低负荷、保证睡眠并咨询专业人士。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>您的线粒体储备有所降低。请尽量避免高压力和过度的体力负荷。注意您的睡眠和营养。请检查您的压力和能量水平。</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>将鼠标悬停在上方以查看说明</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神经中枢</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>保存音乐</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>（音乐）</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 文件 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>根据该中枢的对齐度生成音乐</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>根据该脉轮的对齐度生成音乐</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;点击某个手指，将弹出显示该手指扇区布局的窗口。&lt;/p&gt;&lt;br&gt;&lt;p&gt;弹出窗口左上角的调色板按钮以灰度显示原始图像：它有 256 级亮度，而彩色模式只有 10 级。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;此选项卡用于对辉光进行目视评估，以发现异常辐射。&lt;/p&gt;&lt;br&gt;&lt;p&gt;人体模型周围的光是手指扇区的投影，而不是光环。其颜色是人工着色：真实的辉光为灰度，可在“手指”选项卡中查看。&lt;/p&gt;&lt;br&gt;&lt;p&gt;这些图像用于对照图像类型手册进行结构分析，手册可向您当地的 Lumivex 经销商索取。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;此选项卡涵盖传统中医（TCM）的 12 条经络。其中只有 6 条在手上有穴位。&lt;/p&gt;&lt;br&gt;&lt;p&gt;扇区图依据手足针（Su-Jok）疗法绘制，因此此选项卡将手足针扇区与中医经络联系起来。在手上只有一个扇区的经络没有平衡值。&lt;/p&gt;&lt;br&gt;&lt;p&gt;显示两个数值：&lt;/p&gt;&lt;ul&gt;&lt;li&gt;经络的能量：其各扇区的平均能量；&lt;/li&gt;&lt;li&gt;经络的平衡：其左右两侧扇区的差异，以百分比表示。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;九型人格将人格分为三个中心的九种类型：&lt;/p&gt;&lt;ul&gt;&lt;li&gt;情感中心：2、3、4 型；&lt;/li&gt;&lt;li&gt;思维中心：5、6、7 型；&lt;/li&gt;&lt;li&gt;本能中心：8、9、1 型。&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;分析侧重于 1 至 7 这七种类型。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;牙齿-器官（经络）图将每颗牙齿与器官及神经系统联系起来。&lt;/p&gt;&lt;br&gt;&lt;p&gt;这类图表并非诊断工具，但它们可以反映牙齿乃至全身的能量状态。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;椎骨、脊神经节段和针灸穴位相互关联，因此每节椎骨都与器官相关。&lt;/p&gt;&lt;br&gt;&lt;p&gt;此选项卡将器官的能量与椎骨联系起来。能量标准与所有其他选项卡相同。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;每个器官的数值来自辉光面积：校准圆柱体与手指辉光之比。&lt;/p&gt;&lt;br&gt;&lt;p&gt;左右两侧之间的失衡有四种解读方式：两侧均低、两侧均高、一侧低一侧高，或一侧正常而另一侧不正常。&lt;/p&gt;&lt;br&gt;&lt;p&gt;积分面积（HS 参数）是该图的平均值。其区间为：&lt;/p&gt;&lt;ul&gt;&lt;li&gt;很低 [-2.0 &amp;gt; -3.0]：衰竭、慢性状态；&lt;/li&gt;&lt;li&gt;低 [-0.6 &amp;gt; -2.0]：疲劳、资源降低；&lt;/li&gt;&lt;li&gt;正常 [-0.6 &amp;gt; 1.0]：平衡状态；&lt;/li&gt;&lt;li&gt;高 [1.0 &amp;lt; 2.0]：激活、紧张；&lt;/li&gt;&lt;li&gt;很高 [2.0 &amp;lt; 3.0]：过度兴奋、急性状态。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;每个数值都是器官的能量（面积 &amp;times; 强度 &amp;times; 校正系数），与“平衡”和“器官能量”选项卡上的数值相同。&lt;/p&gt;&lt;br&gt;&lt;p&gt;左右两侧之间的失衡按面积图的方式解读。&lt;/p&gt;&lt;br&gt;&lt;p&gt;显示面积图的按钮会将两条曲线叠加在一起，以便找出两者之间的最大和最小差距。&lt;/p&gt;&lt;br&gt;&lt;p&gt;以百分比表示的能量储备为试验性指标，尚无标准值。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;在两只手上都有扇区的器官和系统。&lt;/p&gt;&lt;br&gt;&lt;p&gt;两手之间差异小于 20% 的列以暗色显示（正常）；差异大于 20% 的列以高亮显示。即使在单次测量中，超过 40% 的失衡也视为显著。&lt;/p&gt;&lt;br&gt;&lt;p&gt;请结合多次测量进行判断。提示：最多关注失衡最明显的 3 个器官。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;器官和系统的完整列表，以及它们的能量和平衡。&lt;/p&gt;&lt;br&gt;&lt;p&gt;左边的方块表示能量，右边的方块表示平衡；数值按相同顺序列在名称后的括号中。&lt;/p&gt;&lt;br&gt;&lt;p&gt;大多数消化器官仅在一只手上有扇区，因此没有平衡值。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;压力指数&lt;/b&gt;：平静 [0.0 &amp;gt; 2.0]；最佳 [2.0 &amp;gt; 3.0]；偏高 [3.0 &amp;gt; 4.0]；高 [4.0 &amp;gt; 6.0]；很高 [6.0 &amp;gt; 8.0]；过高 [8.0 &amp;gt; 10.0]。&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;能量&lt;/b&gt;：低 [0 - 20]；偏低 [20 - 40]；最佳 [40 - 60]；偏高 [60 - 80]；高 [80 - 100]。&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;交感/副交感平衡&lt;/b&gt;，单位为 10&lt;sup&gt;-2&lt;/sup&gt; 焦耳：最佳 [0 - 1.5]；中等 [1.5 - 2.3]；高 [&amp;gt; 2.3]。&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;复原力&lt;/b&gt;：最佳 [&amp;gt; 50%]；低 [&amp;lt; 50%]。&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;能量储备&lt;/b&gt;：低 [&amp;lt; 20%]；偏低 [20 - 40%]；中等 [41 - 60%]；正常 [61 - 80%]；高 [&amp;gt; 80%]。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;三个周期（体力、情绪和智力）从出生日期开始计算；如果档案卡上没有出生日期，则不显示此选项卡。&lt;/p&gt;&lt;br&gt;&lt;p&gt;每个周期有各自的长度。三个周期同时处于低谷的日子需要格外注意。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;对能量状态影响最大的是六个生活领域：营养、睡眠规律、激素（性）活动、环境、体育活动和心理（意识状态）。&lt;/p&gt;&lt;br&gt;&lt;p&gt;每个领域都与器官、系统和综合参数相关。点击某个领域可阅读其说明；下表给出了标准值。&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>要使用个性化音乐，您需要拥有 Tunari（&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;）</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>如何解读？</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下载失败：%1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>（产品）</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>能量储备</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>牙齿</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>器官</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>（能量场）</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>（面积图）</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>（能量图）</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>（平衡 %1）</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>（生物节律）</translation>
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
        <translation>（阴阳）</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>保存能量场</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>选择保存图片的目录</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>（器官平衡）</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>保存所有图片</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>此测量的图片已存在于文件夹 %1 中。是否替换？</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>以下图片无法写入 %1：
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（参数）</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>（结论）</translation>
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
        <translation>能量场</translation>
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
        <translation>图表</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>器官能量</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>阴阳</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物节律</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>显示原始图像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>对比度调色板</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>牙齿</translation>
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
        <translation>概览</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>脉轮音乐</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>查看平衡视图</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>彩色视图</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>阴阳平衡</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>经络</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面积图</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>能量图</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>查看最佳面积图</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>查看最佳能量图</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>显示面积图</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>能量平衡</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官和系统</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>能量测量分析</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>营养产品</translation>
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
        <translation>个人主义者</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>探索者</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>热情者</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>和平缔造者</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>忠诚者</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>挑战者</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principled, purposeful and self-controlled, the Reformer strives to do things right and to improve the world around. High standards and a strong sense of duty give this type integrity and clarity, but can turn into criticism of self and others when life does not match the ideal.</source>
        <translation>&lt;b&gt;第 1 型 – 改革者&lt;/b&gt;&lt;br&gt;&lt;br&gt;改革者有原则、有目标、自律，力求把事情做对，并改善周围的世界。高标准和强烈的责任感赋予这一类型正直和清晰，但当生活与理想不符时，可能会转变为对自己和他人的苛责。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;第 2 型 – 助人者&lt;/b&gt;&lt;br&gt;&lt;br&gt;助人者热情、慷慨、乐于取悦他人，在被他人需要时最有活力。同理心和关怀使这一类型天然地成为家人和朋友的依靠，而自己的需求却容易被忽视，或只能间接地表达出来。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;第 3 型 – 成就者&lt;/b&gt;&lt;br&gt;&lt;br&gt;成就者适应力强、干劲十足、注重形象，善于设定目标并实现目标。精力充沛、高效以及激励他人的能力是其优势；其风险在于把成功和认可看得比背后的真实感受更重要。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;第 4 型 – 个人主义者&lt;/b&gt;&lt;br&gt;&lt;br&gt;个人主义者富于表现力、敏感、善于内省，追寻身份认同和意义。深厚的情感和创造力使这一类型独特而真实，但可能沉湎于所缺失的东西，并觉得自己与众不同。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;第 5 型 – 探索者&lt;/b&gt;&lt;br&gt;&lt;br&gt;探索者敏锐、富有创新精神、注重隐私，想要了解事物的运作原理。知识和独立思考是其资源；在压力下，它会退缩到思维之中，把精力和感受留给自己。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;第 6 型 – 忠诚者&lt;/b&gt;&lt;br&gt;&lt;br&gt;忠诚者负责任、忠于承诺、注重安全，是可靠的朋友和团队成员。它能预见问题并做好准备，但怀疑和焦虑可能使它向他人寻求指引，而不是相信自己的判断。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;第 7 型 – 热情者&lt;/b&gt;&lt;br&gt;&lt;br&gt;热情者率性、多才多艺、乐观，热爱新的体验和可能性。生活的乐趣和敏捷的思维使这一类型富有感染力，但它可能通过让自己始终忙碌、分散注意力来逃避痛苦和无聊。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;第 8 型 – 挑战者&lt;/b&gt;&lt;br&gt;&lt;br&gt;挑战者自信、果断、具有保护欲，勇于担当并为弱者挺身而出。力量和直率是其天赋；其阴暗面是控制欲以及难以展现脆弱。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;第 9 型 – 和平缔造者&lt;/b&gt;&lt;br&gt;&lt;br&gt;和平缔造者包容、令人安心、随和，追求内心和外在的和谐。它能理解每一种观点，把人们团结在一起，但可能过于回避冲突，以致自己的愿望和优先事项淡出视线。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>在失衡状态下，改革者会变得僵化和愤懑。完美主义转变为不断的自我批评，并对他人的错误感到恼怒；紧张在身体中积聚，休息显得不应得，琐碎的细节夺走了一天的乐趣。接受“好往往就已足够”，并允许自己无须先“挣得”就享受快乐和休息，会有所帮助。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>在失衡状态下，助人者付出的超过了自己所拥有的。关怀成为被爱的一种方式，未被察觉的付出导致失望、精疲力竭和无声的责备。自己的身体和需求被忽视，直到疲劳或疾病迫使其停下来。直接说出自己的需要，并在付出时不求回报，会有所帮助。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>在失衡状态下，成就者为结果而活。工作和成功的形象挤占了休息、人际关系和感受；压力隐藏在高效背后，直到身体以疲劳或睡眠问题发出抗议。放慢脚步、重视“存在”胜过“行动”，并让人们看到成就背后的那个人，会有所帮助。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>在失衡状态下，个人主义者沉溺于情绪之中。忧郁、嫉妒和不被理解的感觉消耗精力，日常生活显得毫无意义。通过规律的活动让情感落地、留意已经拥有的东西，并与他人分享创造力，会有所帮助。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>在失衡状态下，探索者会自我孤立。它通过回避接触来节省精力，活在思维中而非身体里，忽视睡眠、饮食和运动。逐步投入外部世界、分享知识和感受，并照顾好身体的基本需求，会有所帮助。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>在失衡状态下，忠诚者被忧虑所支配。对可能出错之事的猜疑和恐惧使神经系统始终处于警觉状态，决定一再推迟。建立对自己判断的信任、通过呼吸和运动让身体平静下来，并用事实面对恐惧，会有所帮助。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>在失衡状态下，热情者从一个刺激奔向下一个刺激。焦躁和放纵使其精力分散，未完成的计划堆积如山。一次只专注一件事、面对而不是逃避不愉快的感受，并在简单的时刻中找到快乐，会有所帮助。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>在失衡状态下，挑战者为控制权而战。愤怒、急躁以及拒绝示弱使人际关系和心脏承受压力。让他人参与贡献、承认自己的柔情，并用力量去保护而不是支配，会有所帮助。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>在失衡状态下，和平缔造者对自己“沉睡”。惰性和回避冲突使目标无法实现，感受无法表达；精力下降，日子在例行公事中流逝。设定明确的优先事项、说出自己想要什么，并以运动开始新的一天，会有所帮助。</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>在平衡状态下，改革者睿智、明辨、宽容。它的是非感温和地服务于他人，并将高标准与从容和幽默结合在一起。</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>在平衡状态下，助人者关怀他人、无私，同时尊重自己的界限。爱自由流淌，无需感激作为回报，并且也包括对自己的关爱。</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>在平衡状态下，成就者真实而富有感染力。它追求真正重要的目标，让自己的成功惠及他人，并为休息和亲密关系留出时间。</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>在平衡状态下，个人主义者富有创造力，对情感坦诚。它将深厚的情感转化为美和意义，并在平凡的世界中感到自在。</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>在平衡状态下，探索者是头脑清晰、思想开放的远见者。它慷慨地分享自己的洞见，并与他人和自己的身体保持联系。</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>在平衡状态下，忠诚者勇敢而值得信赖。它相信自己也相信他人，能在怀疑中采取行动，并为每个群体带来稳定与合作。</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>在平衡状态下，热情者快乐而懂得感恩。它的广泛兴趣汇聚为专注而令人满足的成就，并充分品味每一次体验。</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>在平衡状态下，挑战者宽宏大量、富有英雄气概。它用自己的力量保护和赋能他人，像展现决心一样坦然地展现温情。</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>在平衡状态下，和平缔造者专注当下、具有自我觉察且充满活力。它带来和平而不放弃自我，并以平和的精力按自己的优先事项行事。</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>px</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>相对单位</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>创建时间（时长）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>最近测量</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>发送…</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>发送给用户</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>按日期筛选</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>按类型筛选</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>剪切以粘贴到其他档案卡</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>粘贴测量</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>输入以搜索…</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>添加备注</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>输入文本…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>删除测量？</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>请输入要接收测量的 %1 用户的登录名。</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>发送测量时出错。</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> 登录名无效。</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> 测量已发送过。</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>测量已发送。</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>脚本控制台…</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>对所选测量运行脚本</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>创建时间（时长）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>加载测量文件出错。</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>能量测量</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>来自用户</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>创建时间（时长）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>已接收的测量</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>全面测量</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>压力测量</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>单指测量</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>前后对比</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>冥想测量</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>连接服务器出错。请检查网络连接。</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>返回值无效。</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>导出选项</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>扇区</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>完整图像</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>请至少选择一个参数和一个扇区</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>正在加载图像…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>调整图像大小…</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>将图像复制到剪贴板</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>选择图像</translation>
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
        <translation>信息源大于 %1 字节</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>%1 毫秒内未收到完整应答</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>新闻</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>全部已读</translation>
    </message>
</context>
<context>
    <name>FfmpegLibrary</name>
    <message>
        <source>Capture video</source>
        <translation>录制视频</translation>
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
        <translation>右耳、鼻、上颌窦</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>颌部、右侧牙齿</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>甲状腺、咽喉、喉、气管</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>颌部、左侧牙齿</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>左耳、鼻、上颌窦</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>左眼</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>大脑区（皮层）</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊柱 – 颈段</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊柱 – 胸段</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊柱 – 腰段</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>骶骨、前列腺</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>骶骨</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>尾骨、小骨盆区、前列腺</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盆区</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>盲肠</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>阑尾</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>升结肠</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>横结肠</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>胸腔区、呼吸系统</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系统</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>胆囊</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝脏</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右肾</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系统</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>大脑区（血管）</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>垂体</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲状腺</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>胰腺</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>肾上腺</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖系统</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾脏</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神经系统</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>下丘脑</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果体</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指肠</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>回肠</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸系统</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸系统</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心脏</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠状血管</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>降结肠</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>乙状结肠</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>直肠、前列腺</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>直肠</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>左肾</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>腹部区</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>心脏左部</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>空肠</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>心脏右部</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>完整图像</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>无法创建图片文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>编辑图像</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>移除手指图像</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>EC</source>
        <translation>熵系数</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>形系数</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>扇区</translation>
    </message>
    <message>
        <source>Finger %1</source>
        <translation>手指 %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面积（校）</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>内部面积</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部噪声</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>内部噪声（%）</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>归一化面积</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内轮廓长度</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外轮廓长度</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>外轮廓面积</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内轮廓半径</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外轮廓半径</translation>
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
        <translation>噪声级别</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>起始角</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>终止角</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面积（校）</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>内部面积</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部噪声</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>内部噪声（%）</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>归一化面积</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>熵系数</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>形系数</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内轮廓长度</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外轮廓长度</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>外轮廓面积</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内轮廓半径</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外轮廓半径</translation>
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
        <translation>轮廓起始索引</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>轮廓终止索引</translation>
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
        <translation>右手无名指</translation>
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
        <translation>左手无名指</translation>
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
        <translation>右手无名指</translation>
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
        <translation>左手无名指</translation>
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
        <translation>无图像</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>关于 Lumivex</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>能量场</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面积图</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>能量图</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>能量平衡</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>牙齿</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物节律</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>阴阳经络</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>器官和系统的功能状态</translation>
    </message>
    <message>
        <source>description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神经中枢</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>报告选项</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>图像预览</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>无图像</translation>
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
        <translation>无法启动网页浏览器。请在网页浏览器中打开此地址：
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>像素数</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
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
        <translation>距离</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>内轮廓</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>外轮廓</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>辉光宽度</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>返回值无效</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>连接服务器出错。请检查网络连接。</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>请稍候…</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>数据嵌套层级过深，无法保存。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>“%1”不能用作标签名。</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>元素嵌套超过 %1 层。</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>文件不完整：它在第 %1 行提前结束。只读取了该位置之前的内容。</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>数据文件只能有一个最外层标签。</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>不读取该文件：其第 %1 行超过 %2 MiB，比数据文件中的任何值都长。</translation>
    </message>
</context>
<context>
    <name>LVDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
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
        <translation>颜色</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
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
        <translation>无标记</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>空标记</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>编辑标记…</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Add labels</source>
        <translation>添加标记</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>添加标记</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>标记 [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>删除标记？</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>请输入标记</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>标记间隔</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>后缀</translation>
    </message>
</context>
<context>
    <name>LameLibrary</name>
    <message>
        <source>MP3 chakra music</source>
        <translation>MP3 脉轮音乐</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>简体中文</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>%1 需要库 %2，但无法加载该库：%3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>%1 需要 %3 的函数 %2，但该库中没有此函数</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>未指定库</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>图例</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>体育活动</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>营养</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>心理</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>作息规律</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>激素活动</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>体育活动反映身体保持运动和张力的程度。它考察腰椎、骶骨、尾骨和骨盆区以及下丘脑，这些部位对运动过少或过多最先作出反应。</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>营养显示消化道如何应对您的饮食内容和饮食方式。它考察结肠、小肠、阑尾和腹部区及其左右两侧的平衡，以及胰腺、肝脏、胆囊和肾脏。</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>环境描述周围环境对身体造成的负荷有多大：空气、噪声、电磁和化学应激。它考察咽喉、喉和气管，以及中指和无名指内部辉光的噪声。</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>心理反映情绪平衡和抗压能力。它综合了脉轮对齐度、身体左右两侧的平衡、压力指数以及肾上腺的状态。</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>作息规律显示休息与活动交替得如何以及睡眠的恢复作用如何。它考察冠状血管、松果体、大脑皮层、眼睛和心血管系统。</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>激素活动反映身体内部节律和泌尿生殖系统的平衡。它考察泌尿生殖区，对于男性还考察前列腺。</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>增强身体活力与运动能力的整体生活方式</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>运动是身体用来保持年轻的语言。</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>日常运动</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>每天至少步行 30 分钟，最好在户外快步走。</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>每小时起身做几分钟伸展，打破久坐。</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>只要条件允许，就走楼梯、多走几步路。</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>力量与柔韧性</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>每周锻炼背部、腹部和骨盆肌肉两到三次。</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>增加轻柔的伸展、瑜伽或普拉提，保持脊柱灵活。</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>高强度训练后安排休息日，留意过度负荷的信号。</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>温水浴、按摩和充足的睡眠有助于肌肉恢复。</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>点燃消化之火、实现营养和谐的整体生活方式</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>我们不仅是我们所吃的，更是我们所消化的。</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>进餐节律</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>定时进餐，两餐之间间隔三到四小时。</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>把午餐作为正餐，晚餐要清淡并尽早吃。</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>食物选择</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>优先选择新鲜、应季、少加工的食物，多吃蔬菜和膳食纤维。</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>限制糖、油炸食品、酒精和精加工产品。</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>全天饮用足量的水，最好是温水。</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>正念饮食</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>平静进餐，细嚼慢咽，用餐时不看屏幕。</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>在感觉完全吃饱之前停下。</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>与居住环境和谐相处的整体生活方式</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>健康的家是第一剂良药。</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>空气与光线</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>每天多次给房间通风，保持适中的湿度。</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>每天在阳光下和大自然中度过一些时间。</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>减少负担</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>减少家中的噪声、烟雾和强效化学清洁剂。</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>夜间将手机和其他设备放在远离床铺的地方。</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>呼吸</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>练习平静的深呼吸，尤其是在受污染的地方停留之后。</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>在寒冷和多尘的天气里保护好咽喉和呼吸道。</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>增强思维清晰度与情绪平衡的整体生活方式</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>平静不是没有风暴，而是在风暴中保持内心的安宁。</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>在一天中安排短暂的休息，留意紧张的早期信号。</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>通过呼吸练习、冥想或祈祷让心绪平静下来。</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>人际关系</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>多与支持您的人相处，说出令您困扰的事情。</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>学会拒绝那些让您精疲力竭的要求。</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>快乐</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>为爱好、创造和娱乐留出空间。</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>如果情绪低落或焦虑持续存在，请向专科医生求助。</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>恢复深度修复性睡眠的整体生活方式</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>一天始于前一天的晚上。</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>规律性</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>在固定的时间就寝和起床，周末也不例外。</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>争取每天睡七到九小时。</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>晚间</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>睡前一小时调暗灯光，放下屏幕设备。</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>下午不喝咖啡，晚上不吃得太晚太油腻。</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>卧室</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>保持卧室黑暗、安静、凉爽。</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>床只用于睡眠和休息。</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>平衡激素与内部节律的整体生活方式</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>平衡是身体自我更新的节律。</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>节律</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>保持固定的睡眠、进餐和活动时间。</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>早晨接受日光照射，以校准生物钟。</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>摄入足量的健康脂肪、蛋白质和蔬菜；限制糖和酒精。</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>保持体重稳定。</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>保养</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>规律运动，减轻长期压力。</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>定期检查泌尿生殖系统。</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>生活领域</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>较低</translation>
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
        <translation>中间</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>记住我</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>无需连接？</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>离线工作</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>还没有账户？</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>删除我的账户</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>登录名</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>登录</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>请输入登录名和密码。</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>请检查网络连接。</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>登录名或密码无效。请重试。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>密码错误，请重试。</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>您使用的是旧版 %1 软件。请更新您的 %1。</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>服务器无法为您登录（错误 %1）。请稍后重试。</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>无法初始化数据源。</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>连接服务器出错。请检查网络连接。</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>服务器发送的应答无法读取。请稍后重试。</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>系统密钥环没有响应：只记住了您的登录名，下次启动时需要重新输入密码。</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y 轴</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>手动刻度</translation>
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
        <translation>新闻</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>调校设备</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>全面测量</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>压力测量</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>单指</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>上传离线测量</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>已录制的视频</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>查看调试信息…</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>我的账户</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>保存调试信息…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>打开文件…</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1 文件 (*.lvd);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>无法打开文件 %1。</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>请停止测量。</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>上传过程中无法关闭。</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>保存调试信息</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip 文件 (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>正在保存调试信息</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>请耐心等待。这可能需要一些时间。</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>%1 有新版本可用（&lt;b&gt;%2&lt;/b&gt;）。是否立即下载并安装？</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>测量(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>账户(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>在影响区域和背景区域的起点和终点放置标记。计算后将评估上述区域之间的统计差异。使用鼠标右键添加标记。</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>编辑标记</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>请输入标记</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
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
        <translation>学生 t 检验</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann-Whitney U 检验</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>环境活跃度</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>相对单位</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>环境类型</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>对人的影响</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>环境活跃度，相对单位</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>低活跃/地质病理应激</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>不宜使用</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>使人急剧迟缓，吸取能量</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>低活跃度</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>冥想</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>减缓新陈代谢，使人平静</translation>
    </message>
    <message>
        <source>25–40</source>
        <translation>25–40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>正常活跃度</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>睡眠、恢复能量、休闲</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>维持正常的功能活动</translation>
    </message>
    <message>
        <source>40–55</source>
        <translation>40–55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>高活跃度</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>工作、体育活动</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>激活新陈代谢</translation>
    </message>
    <message>
        <source>55–75</source>
        <translation>55–75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>过度活跃</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>过度激活，迅速耗竭</translation>
    </message>
    <message>
        <source>75–100</source>
        <translation>75–100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>压力水平的无规律变化</translation>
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
        <translation>云图</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>播放视频</translation>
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
        <translation>面积</translation>
    </message>
    <message>
        <source>px</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>相对单位</translation>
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
        <translation>面积偏差</translation>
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
        <translation>平均面积</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标记</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>个人的自我实现水平。</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>自信的人无需向自己或任何人证明自己的价值。他/她了解自己的价值，行事从容。</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>此人需要在社会和亲近的人际环境中实现或展示自己；现在，被认可对其很重要。</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>此人非常缺乏安全感，担心别人如何看待自己。&lt;br&gt;对来自外界的每一个评价都感受强烈。</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>此人情绪低落或过于疲惫，以至于不在乎任何人怎么看自己。</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>此人需要在社会领域中展示自己是专家或领导者。</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>或者需要向自己证明什么：某个个人目标或标准在驱动着此人。</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>社会自我认知的稳定性，社会环境的舒适度。</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>此人很放松。社会环境让其感到舒适和安全。</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>此人同时有几项同等重要的任务，需要在它们之间切换，这会降低一些舒适感。</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>此人正在经历与以下方面有关的压力：&lt;br&gt;- 社会环境；&lt;br&gt;- 与亲近之人的关系；&lt;br&gt;- 缺少属于自己的空间。</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>此人很疲惫，可能在心理情绪上已精疲力竭，没有力气也没有意愿打理周围的环境。</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>需要积极、友好的外部氛围，需要陪伴和共同活动。</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>需要为自己和所爱的人营造舒适的环境，或需要独处，或需要与所爱的人有身体接触（拥抱等）。</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>情境掌控。</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>此人与自己和世界和平相处。局面尽在掌控之中。</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>要么此人的生活中同时发生了太多变化，要么他/她试图掌控超出能力范围的事情。</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>此人处于恐慌状态：&lt;br&gt;事态似乎完全失控。</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>此人很疲惫，可能在心理情绪上已精疲力竭。无法掌控局面。</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>在社会中（工作中或团体中）管理和掌控的需要。</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>在家庭和个人事务中管理和掌控的需要。</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>情绪不稳定性。</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>此人对情感交流感到满意，并感到被支持。</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>要么此人性格灵活多变，要么情绪因最近发生的事件而迅速变化。</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>此人处于严重的压力、恐慌和不稳定的心理情绪状态中；难以控制情绪。</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>此人很疲惫，可能心情抑郁，因此无法表达情感，也不寻求他人的支持或关注。</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>要么此人的工作领域与关怀、爱和同理心有关，要么他/她向许多人付出了大量情感。</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>有一些特定的亲近之人，此人对他们倾注全部情感，并期待从他们那里得到温暖的回应。</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>沟通意愿。</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>此人处于和谐、良好的状态。他/她乐于沟通。</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>要么此人在沟通的需要与尚未准备好沟通之间产生冲突。</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>要么此人在沟通的需要与退缩的愿望之间经历着强烈的冲突，要么觉得无法说出心里话。</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>此人非常疲惫，可能在心理情绪上已精疲力竭，没有做好沟通的准备。</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>与社会沟通的需要：希望被倾听并公开表达自己。</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>要么只需要与亲近的人沟通，要么需要对其中某个人说一些重要的话。</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>意识与潜意识的平衡。</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>此人处于和谐、平静的状态，并相信自己的直觉。</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>要么此人因感到危险而焦虑，要么有一个重要决定悬而未决。</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>此人可能容易发生惊恐发作。&lt;br&gt;模糊的恐惧消耗了他/她大量的精力。</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>要么此人对某个特定事物有非理性的恐惧，要么他/她太累了，无法倾听自己内心的声音。</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>专注于在与社会或工作任务有关的不确定条件下预测事态发展或做出决定的需要。</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>专注于在与个人目标有关的不确定条件下预测事态发展或做出决定的需要。</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>智力专注水平。</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>此人有一项需要智力专注的具体任务或活动，并且能够保持专注。</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>要么此人天性非常灵活，要么注意力分散在几项任务之间。</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>此人处于注意力涣散、心不在焉的状态；思绪从一件事跳到另一件事。</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>此人非常疲惫，无法从事智力活动。</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>出于业务或具有社会意义的目的，需要在某项任务上集中智力。</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>出于个人目的需要在某项任务上集中智力，或者这项使命令此人兴奋。</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>心理动力水平</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>心理动力稳定——神经系统强健。此人在变化的条件下能保持自身状态。</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>心理动力不稳定。高度不稳定性。神经系统较弱。每次测量之间状态变化很大。</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>心理动力灵活。此人适应很快，但其状态取决于环境。</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>神经动力学特征</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>此人处于平衡状态。他/她在任何熟悉的任务中都能轻松发挥。既能从事积极的活动，也能从事需要专注的活动。</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>兴奋过程占优</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>此人处于过度活跃和强烈的情绪兴奋状态。他/她很难停下来休息。</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>此人容易被调动起来——能轻松开始行动，但可能难以完成已开始的事情。</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>抑制过程占优</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>此人处于高度抑制状态。开始任何活动都需要付出很大努力。</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>此人倾向于需要高度专注和勤勉的静态活动。</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>找不到您的 %1 设备！</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>请立即将设备连接到计算机。</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>校准失败！</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>请检查金属圆柱体的位置以及校准线两端的接触，然后重试。如果再次出现此消息，请联系您的经销商。</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>正在准备您的结果</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>请耐心等待。这可能需要一些时间。</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>正在重新计算手指</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>测量完成。请点击&lt;b&gt;分析&lt;/b&gt;提交。</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>请等待 %1 秒…</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>数据计算出错。请重试。</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>选择包含手指图像的目录</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>请将您的&lt;b&gt;%1&lt;/b&gt;放在设备镜头上，然后按空格键或点击&lt;b&gt;测量&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>请取出金属圆柱插件，对玻璃电极周围区域通风，然后将金属圆柱插件放回。</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>下一周期将在 %n 秒后开始</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>无图像</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>校准完成。</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>设备已重置。</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>风扇（%1）</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>风扇</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>校准数据不存在或已过期。请进行校准。</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>添加备注</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>添加标记</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;请稍候。正在评估背景。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>全面测量</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>请将您的&lt;b&gt;右手拇指 (1R)&lt;/b&gt; 放在电极上。&lt;br /&gt;&lt;br /&gt;然后按&lt;b&gt;测量&lt;/b&gt;按钮。</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>自动清洁</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清洁</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>椭圆上移</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>压力测量</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>请将您的&lt;b&gt;右手拇指&lt;/b&gt;放在设备镜头上，然后按空格键或点击&lt;b&gt;测量&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>单指测量</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>请选择要测量的手指</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>请将手指放在设备镜头上，然后按空格键或点击&lt;b&gt;测量&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>连续测量</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>将金属圆柱体插入设备的镜头窗口，然后点击&lt;b&gt;开始&lt;/b&gt;。校准前请用干布清洁玻璃表面。</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>图像预览</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>离线模式下无法进行计算和可视化。请离线进行 Varnik 测量，然后登录 %1 软件查看结果。</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>停止测量？</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>请输入标记</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>能量（校）</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>请将物品放在设备镜头上，然后按空格键或点击&lt;b&gt;测量&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>完整图像</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>更换当前手指并重新计算？</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>移除手指图像？</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>若要在没有相机的情况下试用本程序，请在设备选择（Ctrl+D）中选择设备类型“Emulator”。</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>选择设备…</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>取消测量？目前已采集的所有内容都将丢失。</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>分析至少需要 %n 张图片：目前已拍摄 %1 张。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>全面测量</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>压力测量</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>单指测量</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>新测量</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>离线模式</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. 输入人员或环境名称：</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>请完全按照您账户中显示的信息输入现有用户的姓名、出生日期和性别。如果为新用户在“离线工作”字段中输入了信息，下次登录时将自动创建新档案。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>开始输入文本…</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性别</translation>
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
        <translation>2. 选择测量类型：</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>导入旧数据</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>附加信息</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>请输入完整的出生日期</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>测量已保存。要查看结果，请登录软件并点击&lt;b&gt;上传&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>请停止测量。</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>保存所有图片</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>完整图像</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>图像 %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（参数）</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（手指）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>（统计）</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>选择保存图片的目录</translation>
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
        <translation>统计</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系统</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心脏</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>结肠 – 降结肠</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>结肠 – 乙状结肠</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>直肠</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>盲肠</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>结肠 – 升结肠</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>结肠 – 横结肠</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指肠</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>回肠</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>空肠</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>胰腺</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝脏</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>胆囊</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>垂体</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲状腺</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>肾上腺</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊柱 – 颈段</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊柱 – 胸段</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊柱 – 腰段</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>骶骨</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盆区</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖系统</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>肾脏</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>耳、鼻、上颌窦</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>咽喉、喉、气管</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>阑尾</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>大脑区（血管）</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸系统</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠状血管</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>胸腔区</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果体</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>下丘脑</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神经系统</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系统</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾脏</translation>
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
        <translation>颌部、牙齿</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>大脑区（皮层）</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>腹部区</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>眼睛</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>前列腺</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>泌尿生殖系统（左）</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>泌尿生殖系统（右）</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>左肾</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右肾</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>呼吸系统（左）</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>呼吸系统（右）</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>胸腔区（左）</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>胸腔区（右）</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>头部</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>内分泌系统</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>肌肉骨骼系统</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>消化系统</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>心阴</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>肺阴</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>肝阴</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>脾阴</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>肾阴</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>心包阴</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>小肠阳</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>大肠阳</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>胆阳</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>胃阳</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>三焦阳</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>膀胱阳</translation>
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
        <translation>中切牙（右上）</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>侧切牙（右上）</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>尖牙（右上）</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>第一前磨牙（右上）</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>第二前磨牙（右上）</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>第一磨牙（右上）</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>第二磨牙（右上）</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>第三磨牙（智齿）</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>中切牙（左上）</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>侧切牙（左上）</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>尖牙</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>第一前磨牙（左上）</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>第二前磨牙（左上）</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>第一磨牙（左上）</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>第二磨牙（左上）</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>切牙（左下，中切牙）</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>切牙（左下，侧切牙）</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>尖牙（左下）</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>第一前磨牙（左下）</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>第二前磨牙（左下）</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>第一磨牙（左下）</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>第二磨牙（左下）</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>切牙（右下，中切牙）</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>侧切牙（右下）</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>尖牙（右下）</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>第一前磨牙（右下）</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>第二前磨牙（右下）</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>第一磨牙（右下）</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>第二磨牙（右下）</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸系统</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>心阴</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- blood circulation&lt;br /&gt;- heart rhythm&lt;br /&gt;- consciousness and sleep&lt;br /&gt;Highest activity: 11-13 h&lt;br /&gt;Lowest activity: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the seat of the mind. Imbalance shows as palpitations, chest tightness, poor sleep, restlessness and excitability, or as sadness and a lack of joy. In balance it gives warmth, clear thinking and calm joy in contact with other people.&lt;br /&gt;</source>
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 血液循环&lt;br /&gt;- 心律&lt;br /&gt;- 意识与睡眠&lt;br /&gt;最活跃时段：11–13 时&lt;br /&gt;最不活跃时段：23–1 时&lt;br /&gt;&lt;!-- sep --&gt;心经主血脉，藏神。失衡表现为心悸、胸闷、睡眠不佳、烦躁易激动，或悲伤、缺乏喜悦。平衡时带来温暖、清晰的思维以及与他人交往中平和的喜悦。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>肺阴</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>五行：金&lt;br /&gt;主管：&lt;br /&gt;- 呼吸&lt;br /&gt;- 皮肤与毛发&lt;br /&gt;- 抵御外邪&lt;br /&gt;最活跃时段：3–5 时&lt;br /&gt;最不活跃时段：15–17 时&lt;br /&gt;&lt;!-- sep --&gt;肺经主气，司呼吸，摄取自然之气，并将卫气布散于皮肤。失衡表现为咳嗽、气短、易感冒、皮肤干燥、悲伤和退缩。平衡时带来深长的呼吸、良好的抵抗力和放下的能力。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>肝阴</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>五行：木&lt;br /&gt;主管：&lt;br /&gt;- 藏血&lt;br /&gt;- 疏泄气机&lt;br /&gt;- 筋与目&lt;br /&gt;最活跃时段：1–3 时&lt;br /&gt;最不活跃时段：13–15 时&lt;br /&gt;&lt;!-- sep --&gt;肝经使全身之气畅通，并在休息时储藏血液。失衡表现为易怒、头痛、肌肉紧张、眼睛疲劳和消化不规律。平衡时带来灵活性、能够付诸实施的计划和平稳的情绪。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>脾阴</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>五行：土&lt;br /&gt;主管：&lt;br /&gt;- 消化与吸收&lt;br /&gt;- 肌肉与四肢&lt;br /&gt;- 统摄血液于脉中&lt;br /&gt;最活跃时段：9–11 时&lt;br /&gt;最不活跃时段：21–23 时&lt;br /&gt;&lt;!-- sep --&gt;脾经将食物化生为气血并输布全身。失衡表现为腹胀、饭后疲倦、四肢沉重、易生瘀斑以及反复纠缠的忧虑。平衡时带来良好的食欲、结实的肌肉和清晰专注的头脑。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>肾阴</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>五行：水&lt;br /&gt;主管：&lt;br /&gt;- 水液平衡&lt;br /&gt;- 骨骼、牙齿与听力&lt;br /&gt;- 生长与生殖&lt;br /&gt;最活跃时段：17–19 时&lt;br /&gt;最不活跃时段：5–7 时&lt;br /&gt;&lt;!-- sep --&gt;肾经藏先天之精，为其他所有脏腑提供能量储备。失衡表现为腰膝酸软、足冷、耳鸣、尿频和恐惧。平衡时带来耐力、意志力以及持续到老年的力量。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>心包阴</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 护卫心脏&lt;br /&gt;- 循环&lt;br /&gt;- 情感关系&lt;br /&gt;最活跃时段：19–21 时&lt;br /&gt;最不活跃时段：7–9 时&lt;br /&gt;&lt;!-- sep --&gt;心包经护卫心脏免受内外冲击，并主管与他人的亲密关系。失衡表现为胸中憋闷、压力下心悸、情感受伤和难以敞开心扉。平衡时带来温暖、信任的关系和情感上的保护。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>小肠阳</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 分清泌浊&lt;br /&gt;- 吸收食物&lt;br /&gt;- 判断清晰&lt;br /&gt;最活跃时段：13–15 时&lt;br /&gt;最不活跃时段：1–3 时&lt;br /&gt;&lt;!-- sep --&gt;小肠经对身体摄入的一切——包括食物和印象——进行分拣。失衡表现为腹痛、吸收不良、肩颈疼痛以及难以分辨轻重缓急。平衡时带来正确的判断力和良好的消化。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>大肠阳</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>五行：金&lt;br /&gt;主管：&lt;br /&gt;- 排泄&lt;br /&gt;- 结肠对水分的吸收&lt;br /&gt;- 放下&lt;br /&gt;最活跃时段：5–7 时&lt;br /&gt;最不活跃时段：17–19 时&lt;br /&gt;&lt;!-- sep --&gt;大肠经排出身体不再需要的东西。失衡表现为便秘或腹泻、皮肤问题、牙痛、鼻塞以及执着于过去。平衡时带来轻松感和接受新事物的准备。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>胆阳</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>五行：木&lt;br /&gt;主管：&lt;br /&gt;- 分泌胆汁&lt;br /&gt;- 决断&lt;br /&gt;- 身体两侧&lt;br /&gt;最活跃时段：23–1 时&lt;br /&gt;最不活跃时段：11–13 时&lt;br /&gt;&lt;!-- sep --&gt;胆经辅助肝脏，并赋予决断的勇气。失衡表现为口苦、脂肪消化不良、太阳穴处偏头痛、身体两侧疼痛和优柔寡断。平衡时带来勇气以及迅速而正确的决断。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>胃阳</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>五行：土&lt;br /&gt;主管：&lt;br /&gt;- 受纳腐熟水谷&lt;br /&gt;- 食欲&lt;br /&gt;- 使食物下行&lt;br /&gt;最活跃时段：7–9 时&lt;br /&gt;最不活跃时段：19–21 时&lt;br /&gt;&lt;!-- sep --&gt;胃经受纳食物，并为脾的运化做好准备。失衡表现为烧心、恶心、嗳气、食欲过旺或不振以及腿前侧疼痛。平衡时带来健康的食欲和营养充足的感觉。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>三焦阳</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 体温&lt;br /&gt;- 水液通道&lt;br /&gt;- 协调三个体腔&lt;br /&gt;最活跃时段：21–23 时&lt;br /&gt;最不活跃时段：9–11 时&lt;br /&gt;&lt;!-- sep --&gt;三焦经连接胸腔、上腹和下腹，保持其温度和水液的平衡。失衡表现为身体局部发冷或发热、水肿、容易感冒以及对变化适应能力差。平衡时带来均衡的体温和良好的适应能力。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>膀胱阳</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>五行：水&lt;br /&gt;主管：&lt;br /&gt;- 储存和排出尿液&lt;br /&gt;- 背部与脊柱&lt;br /&gt;- 神经系统&lt;br /&gt;最活跃时段：15–17 时&lt;br /&gt;最不活跃时段：3–5 时&lt;br /&gt;&lt;!-- sep --&gt;膀胱经沿整个背部循行，经过每个脏腑的腧穴。失衡表现为背痛、颈部僵硬、尿频或尿痛、紧张和胆怯。平衡时带来放松的背部、稳定的神经和复原力。&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>页面大小</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>页边距</translation>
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
        <translation>页码</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>显示页码</translation>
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
        <translation>居中</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>页眉和页脚</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>页眉</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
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
        <translation>页脚</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1×%2 毫米（%3×%4 英寸）</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 英寸</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>选择图像</translation>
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
        <translation>参数</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>显示原始图像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>对比度调色板</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>能量测量分析</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（参数）</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>（能量测量分析）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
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
        <translation>选项</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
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
        <translation>牙齿</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>阴阳</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官和系统</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>手指和扇区</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>请至少勾选一个选项</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>阴阳</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官和系统</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>手指和扇区</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>无法将图片转换为灰度。</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>没有可读取的图片。</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>无法读取图片：无法识别其格式或尺寸。</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>图片声明的尺寸为 %1 x %2 像素；不读取大于 %3 x %3 的图片。</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>未读取 %1 x %2 像素的图片：加上之前已读取的图片，解码后将超过一个文件的图片可占用的 %3 MiB。</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>无法解码图片：%1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>无法打开图片文件：%1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>没有可写入的图片。</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>不读取该图片：其数据与文件头声明的 %1 x %2 像素尺寸不符。</translation>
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
        <translation>增大 X 轴比例</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>减小 X 轴比例</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>增大 Y 轴比例</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>减小 Y 轴比例</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>到开头</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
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
        <translation>列表为空</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;常规&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;文件名&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;创建时间&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;修改时间&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;用户信息&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;姓名&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;性别&lt;/b&gt;</translation>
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
        <translation>&lt;b&gt;添加备注&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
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
        <translation>磁盘可用空间不足</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 需要更多可用空间。请删除旧的或不需要的文件以释放磁盘空间。

可用空间 %2（%3）</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel 文件 (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>导出为 CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>字节</translation>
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
        <translation>错误</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>无法打开“%1”</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
</context>
<context>
    <name>QVReport</name>
    <message>
        <source>List empty</source>
        <translation>列表为空</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>选择…</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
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
        <translation>设备已连接</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>设备已断开</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>正在连接主机</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>远程连接已建立</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>远程连接已关闭</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>连接错误：%1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>读取字节… %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>写入字节… %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>设置图像处理参数…</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>网络服务上未找到此测量。</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>此测量尚未计算。</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>网络服务无法计算此测量。</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>网络服务无法计算此测量：%1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>此测量尚未计算，或网络服务繁忙。请稍后重试。</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>网络服务拒绝了下载。请重新登录。</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>网络服务无法发送此测量（错误 %1）。</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>网络服务未及时应答。请检查网络连接。</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>无法连接网络服务。请检查网络连接。</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_cn.html</translation>
    </message>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_cn.html</translation>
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
        <translation>调整图像大小</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>图像宽度</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>图像高度</translation>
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
        <translation>无法在服务器上创建测量，请联系管理员。</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>登录名或密码无效。请重试。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>密码错误，请重试。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>拒绝访问。</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>请检查网络连接。</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>服务器拒绝创建测量（错误 %1）。</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>连接服务器出错。
请检查网络连接。</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>服务器不接受该手指图像（错误 %1）。</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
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
        <translation>动态</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>无法将手指图片保存到磁盘：%1
该图片保留在内存中，并将与下一张图片一起保存。请释放一些磁盘空间。</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>运行在 %n 秒的准备时间结束之前就已终止：未记录任何内容，因此未保存任何内容。</numerusform>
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
        <translation>无法启动</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>因信号 %1 而结束</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>以退出代码 %1 结束</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>从列表中选择：</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>所选设备：
%1（%2）</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>请选择合适的设备</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>输入文件夹名称</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>请选择有效的目录</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>大工具栏图标</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神经中枢</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>彩色视图</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>简洁视图</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>图表参数</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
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
        <translation>显示秒</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>显示数据点</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>主选项卡</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>比较选项卡</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>标记颜色</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>选中颜色</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>浅色</translation>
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
        <translation>共享图片</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Please enter email address</source>
        <translation>请输入电子邮件地址</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>请输入收件人的电子邮件地址。</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>电子邮件地址无效。</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>共享出错。</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>消息已发送。</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>选择字体</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>小型编辑器</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>脉轮音乐</translation>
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
        <translation>图标</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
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
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>编辑标记</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>全部打印</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>保存所选内容</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>将所选内容保存到新文件</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>打印所选内容</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>所选样本不能替换其所属的测量。请选择其他文件。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>剪切所选内容？</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>文件已修改。
是否保存更改？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Physical cycle</source>
        <translation>体力周期</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>情绪周期</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>智力周期</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>日期范围：</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>自动缩放</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物节律</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>调校设备</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>无法启动更新程序 %1：%2。Lumivex 将继续运行。</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>未上传</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>已上传</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>正在上传…</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>离线测量</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>加载文件 %1 出错</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>登录名或密码无效。请重试。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>密码错误，请重试。</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>测量数据有误，无法计算。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>拒绝访问。</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>请检查网络连接。</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>连接服务器出错。请检查网络连接。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>删除测量？</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>全面测量</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>单指</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>压力测量</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>紧张模式</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>能量测量分析</translation>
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
        <translation>总体</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Invalid video file name, frame rate or frame size</source>
        <translation>视频文件名、帧率或帧尺寸无效</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>无法设置视频文件 %1</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>%1 不是可读取的视频</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>文件总数 100 / 大小 400Mb / 可用空间 10Gb</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>导出帧</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>正在导出帧，请稍候</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>文件总数：&lt;b&gt;%1&lt;/b&gt;（&lt;b&gt;%2&lt;/b&gt;）</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>可用空间：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>选择保存视频的目录</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>以下视频未保存（可能已存在同名文件）：
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>导出文件“%1”的帧时出错</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>删除文件？</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>以下视频无法删除：
%1</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1 文件 (*.lvd);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>以其他名称保存测量</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>查看手指</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>显示扇区</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>显示轮廓</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>图像尺寸</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>椭圆尺寸</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>内圆半径</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面积（校）</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量（校），×10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均辉光强度</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部噪声</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>内部噪声，%</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内轮廓长度</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内轮廓半径</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外轮廓长度</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外轮廓半径</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>熵系数</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形状系数</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>光谱参数</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大强度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小强度：</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均强度：</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>峰值强度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>光谱宽度：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>直方图位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>强度：</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>像素数：</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黑电平</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>放电能量</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>功率级别</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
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
        <translation>光谱</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>等值线</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>显示原始图像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>对比度调色板</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>所有扇区</translation>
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
        <translation>保存手指图片</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>完整图像</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;面积&lt;/b&gt; – 受测对象产生的光量子数量，以计算机单位（像素）表示。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;面积（校）&lt;/b&gt; – LUMIVEX 图辉光面积与校准圆柱体辉光面积之比（针对扇区或完整图像）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;归一化面积&lt;/b&gt; – LUMIVEX 图面积与内椭圆面积之比。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;强度&lt;/b&gt; – 光辐射的平均能量，以计算机单位表示。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;内部噪声&lt;/b&gt; – LUMIVEX 图内轮廓中的光量，是机体活动的特征。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;能量&lt;/b&gt; – 光的能量，单位为 10&lt;sup&gt;-2&lt;/sup&gt; 焦耳。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;能量（校）&lt;/b&gt; – 按扇区角度大小校正后的能量。</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;熵系数 (EC)&lt;/b&gt; – LUMIVEX 图外轮廓与内轮廓之比。</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;形系数 (FC)&lt;/b&gt; – 按以下公式计算：FC = aL&lt;sup&gt;2&lt;/sup&gt;/S，其中 L 为 LUMIVEX 图外轮廓的长度，S 为 LUMIVEX 图的面积。</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>针对扇区或完整图像计算的参数的标准值。</translation>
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
        <translation>查看日志</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>输入以搜索…</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>向前搜索</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>向后搜索</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>区分大小写</translation>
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
        <translation>无法清空日志文件 %1。</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>无法加载程序窗口（程序旁的模块 %1）：%2</translation>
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
        <translation>阳</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>阴</translation>
    </message>
</context>
<context>
    <name>ZovEmulator</name>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>风扇开启</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>风扇超时</translation>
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
        <translation>黑电平 [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>增益 [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>放电能量 [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>频率，x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>功率级别 [0..100]</translation>
    </message>
</context>
<context>
    <name>ZovLumivex3</name>
    <message>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>功率级别</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>提前量</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黑电平</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>线缆</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>风扇开启</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>风扇超时</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>左侧裁切</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>添加人员</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性别</translation>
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
        <translation>添加备注</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>编辑人员</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>请输入完整的出生日期（日、月、年），或留空</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>出生日期不能晚于今天</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>姓名最多只能有 %1 个字符</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>备注最多只能有 %1 个字符</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>删除标记？</translation>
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
        <translation>编辑标记</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>请确认%1和%2以相同的力度按压且位置正确——图像大小差异过大。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>请检查%1手各手指在电极上的按压力度和位置是否正确。拇指内切椭圆的大小不应小于其他手指。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>请检查%1手食指、中指和无名指在电极上的按压力度和位置是否正确。内切椭圆的大小应基本相同。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>请检查%1手各手指在电极上的按压力度和位置是否正确。小指内切椭圆的大小不应大于其他手指。</translation>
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
        <translation>请检查%1手手指上蓝线的垂直位置。</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>部分手指辉光被截断！请将%1手手指移近图像框的中心。</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>请确认两根手指的位置都正确——图像大小差异过大。</translation>
    </message>
</context>
</TS>
