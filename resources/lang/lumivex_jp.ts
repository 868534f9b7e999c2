<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>ラベルを入力してください</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> 時間</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> 分</translation>
    </message>
    <message>
        <source> second</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>ラベルの編集</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Energy L</source>
        <translation>エネルギー 左</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>エネルギー 右</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>形状因子 左</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>形状因子 右</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>ストレス</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>左側エネルギー優位</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>右側エネルギー優位</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>レジリエンス</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>エネルギー予備力</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>交感/副交感バランス</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>左側の不均衡臓器数</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>右側の不均衡臓器数</translation>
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
        <translation>やや低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>最適</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>やや高</translation>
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
        <translation>最適</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>やや高</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>非常に高</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>過剰</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>中</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>最適</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>非常に低</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>やや低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>最適</translation>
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
        <translation>やや低</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>中程度</translation>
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
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>やや低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>最適</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>やや高</translation>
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
        <translation>デバッグ情報を表示</translation>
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
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>エネルギービューの詳細</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均発光強度</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>各エネルギービュー画像にマウスを重ねて、表示する臓器またはシステムを選択してください。</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1、カラー画像</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1、白黒画像</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>左側ビュー</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>正面ビュー</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>右側ビュー</translation>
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
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>エネルギーフィールド</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>バランスビューを表示</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>前 – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>後 – %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>各チャクラにマウスを重ねると説明が表示されます</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>エネルギーフィールドを保存</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>（エネルギーフィールド）</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>（チャクラ）</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>フィールドを比較</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>すべてのシステム</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>身体周期</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>感情周期</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>知性周期</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>バイオリズム</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>表示期間：</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>挿入</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>スクリプトエディター</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>パラメーターを検索…</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>すべて実行</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>指の画像をエクスポート</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>ドキュメントが変更されています。
変更を保存しますか？</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>スクリプトを開く</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>スクリプト (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>スクリプトを保存</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>スクリプトを停止しました：実行時間が %1 秒を超えました。</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>%1 行目で捕捉されない例外：%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 の結果&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>画像を保存するフォルダーを選択してください</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>画像を書き込めませんでした：
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[出力の %n 段落を省略]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>スクリプトエンジンを起動できませんでした：%1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>捕捉されない例外：%1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>スクリプトを停止しました。</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>スクリプトを終了しました：スクリプトエンジンが使用できる %1 MiB を超えるメモリーが必要でした（設定「calcscript/memoryLimit」）。</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>スクリプトエンジンでエラーが発生しました：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>%n 個の画像ウィンドウを開きませんでした：1 回の実行で開けるのは最大 %1 個です。</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>スクリプトエンジンがスクリプトとともに終了しました：以前の実行で保持していた内容は失われました。</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>キャリブレーションに失敗しました。キャリブレーションケーブルの接続を確認して、もう一度お試しください。問題が解決しない場合は、お近くの代理店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>デバイスをキャリブレーションできません。</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>データの計算中にエラーが発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>チタンシリンダーの位置が正しくありません。</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>デバイスが接続されていません</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>楕円の寸法</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>内円の半径</translation>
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
        <translation>エネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均発光強度</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部ノイズ</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>内部ノイズ、%</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内側輪郭の長さ</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内側輪郭の半径</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外側輪郭の長さ</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外側輪郭の半径</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>エントロピー係数</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形状係数</translation>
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
        <translation>ピーク強度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>スペクトル幅：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>ヒストグラムの位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>ピクセル数：</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>解析領域の半径</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>スペクトルパラメーター</translation>
    </message>
    <message>
        <source>Capture settings</source>
        <translation>撮影設定</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>楕円の位置</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>スペクトル</translation>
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
        <translation>セクターを表示</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>楕円の位置をリセット</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>輪郭を表示</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>共通</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>画像を取得</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>デバイスパラメーター</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>ダイナミクス</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>動画を録画</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>「%1」に一致するカードはありません。</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>選択したラベルが付いたカードはありません。</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>カード一覧</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>カードを追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>ラベルで絞り込み</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>測定を貼り付け</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>検索語を入力…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>ユーザー &lt;b&gt;%1&lt;/b&gt; を削除しますか？</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>表示</translation>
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
        <translation>名前</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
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
        <translation>チャクラ番号</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>チャクラ名</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>中枢名</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>身体レベルへの投影</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>司る感情</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>心理的側面</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>身体的側面</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>機能的な現れ</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>チャクラに働きかける効果</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>代替色</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>アライメント</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>ムーラダーラ</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>神経系中枢 1</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>肛門と性器の間にある脊椎の末端、会陰部</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>生命力、力、持久力</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>地</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>大地のエネルギー</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>嗅覚</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>生存本能、安心感、地に足の着いた感覚、忍耐、人生への信頼</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>脊椎、骨、脚と足、大腸、直腸、腎臓</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>身体に生命エネルギーを供給し、持久力、免疫力、骨の強さ、老廃物の排出を支える</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>安定感と安心感を強め、身体の持久力を高め、プレッシャーの下でも落ち着きを保つのを助ける</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>副腎、腎臓、直腸、大腸、脊椎、下肢、骨格全体</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>恐れ、不安感、活力の欠如、根無し草のような感覚</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>貪欲、頑固さ、物への執着</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>スヴァディシュターナ</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>神経系中枢 2</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>へその 4～6 cm 下、恥骨の高さ</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>魅力、物質的な創造性</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>生命のエネルギー</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>味覚</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>感情、官能性、創造性、生きる喜び、変化と喜びを受け入れる力</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>生殖器、膀胱、腎臓、リンパ</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>体液、生殖、性エネルギーを調整する</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>感情と創造的な衝動への扉を開き、魅力を高め、罪悪感なく人生を楽しむのを助ける</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>生殖器系、膀胱、腎臓、リンパ系、体液のバランス</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>感情の冷たさ、罪悪感、欲求の喪失</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>感情的な依存、落ち着きのなさ、快楽への耽溺</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>マニプーラ</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>神経系中枢 3</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>へその 5～7 cm 上、太陽神経叢</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>意志、粘り強さ、力、決断力</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>道徳</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>視覚</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>意志の力、自尊心、個人の力、向上心、自己規律、責任感</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>胃、肝臓、胆嚢、膵臓、脾臓、小腸</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>消化と代謝を司り、全身にエネルギーを行き渡らせ、体温を一定に保つ</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>自信と決断力を育て、目標を立てて達成すること、必要なときに「いいえ」と言うこと、待つのではなく行動することを容易にする。また、消化、安定した体重、そして他人の圧力の下でも自分の道を貫く内なる強さを支える</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>胃、肝臓、胆嚢、膵臓、脾臓、小腸、消化管全体</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>自己評価の低さ、優柔不断、他人の意見への依存</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>支配欲、怒り、完璧主義、働きすぎ</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>アナーハタ</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>神経系中枢 4</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>胸の中央</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>愛、優しさ、思いやり、調和</translation>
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
        <translation>触覚器官</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>愛、思いやり、許し、自分と他者の受容、感情のバランス</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>心臓、肺、胸腺、循環器系、乳房、腕と手、背中の上部、肩</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>心臓と血液循環、呼吸、免疫防御を司り、下位と上位のチャクラをつないでバランスよく働かせる</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>他者に心を開き、過去の傷を許し、ありのままの自分を受け入れるのを助ける。人間関係はより温かく誠実になり、孤独や嫉妬は力を失い、自分が周囲の世界の一部だと感じられるようになる。身体面では呼吸を楽にし、心拍リズムを落ち着かせ、免疫系と血液循環を支える</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>孤独、傷つくことへの恐れ、愛を受け入れられないこと</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>嫉妬、独占的な愛、他者のための自己犠牲</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>ヴィシュッダ</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>神経系中枢 5</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>空色</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>首の付け根、胸腺</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>創造性、調和、落ち着き、自己実現</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>エーテル</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>創造性</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>聴覚</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>自己表現、コミュニケーション、誠実さ、創造的な言葉、傾聴する力</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>喉、甲状腺、声帯、首、口、耳</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>言葉と聴覚、甲状腺と代謝の速度、上気道、思考や感情を表現する力を司る</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>声を解放し、自分の真実を落ち着いて語り、他者に聞いてもらい理解してもらえるよう助ける</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>甲状腺と副甲状腺、喉、喉頭、首、耳、上気道</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>内気さ、話すことの難しさ、評価されることへの恐れ</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>おしゃべり、傲慢さ、他人の話を聞かないこと</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>アージュニャー</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>神経系中枢 6</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>脳の中心、松果体</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>知恵、意志</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>光</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>心、直感</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>直感</translation>
    </message>
    <message>
        <source>intuition, imagination, insight, clarity of thought, memory, concentration and wisdom</source>
        <translation>直感、想像力、洞察力、思考の明晰さ、記憶、集中力、知恵</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>脳、目、下垂体と松果体、神経系</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>思考、記憶、集中、視覚、そして下垂体によるホルモン調節を司る。出来事のつながりを見抜き、その成り行きを予見し、適時に決断できるようにする</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>注意力と記憶力を高め、直感と想像力を育て、状況を全体として捉えるのを助ける。思考はより明晰に、眠りはより深くなり、迷いが少なく決断できるようになる</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>脳、目、鼻、下垂体と松果体、ホルモン系、睡眠と覚醒の中枢調節</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>混乱、記憶力の低下、想像力の欠如</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>空想の中で生きること、頭痛、考えすぎ</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>サハスラーラ</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>神経系中枢 7</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>頭頂、頭のてっぺん</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>宇宙的な知覚、超意識、一体性</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>意志、意識、創造性</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>集合的な心</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>霊性、一体感、高次の意識、内なる平和、人生の意味</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>大脳皮質、中枢神経系、松果体、皮膚</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>人を全体とつなぎ、意味と目的の感覚を与え、松果体を通じて身体のリズムを調整し、他のすべての中枢と神経系の働きを統合する</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>内なる平和と、より大きなものの一部であるという感覚をもたらす。自分の行いに意味を見いだし、心配事にとらわれなくなり、他のすべてのチャクラのエネルギーが集められて成長と創造へと向けられる</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>大脳皮質、中枢神経系と末梢神経系、松果体、皮膚、睡眠と活動の日内リズム、身体全体の協調</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>無気力、意味の喪失、孤立</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>日常生活からの遊離、精神的な傲慢さ</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>自律神経系の中枢</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>制御下にある臓器とシステム：</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>心理的側面：</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>心身医学的アプローチ</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>Lumivex ソフトウェアは、身体のエネルギーを脊椎に沿って並ぶ 7 つの中枢、すなわちアーユルヴェーダ医学のチャクラの形で表示します。チャクラのセクターは、臓器とシステムに使われる指のセクターとは異なります。各チャクラは、アーユルヴェーダの伝統がそのチャクラに割り当てる複数の指のセクターをまとめたものです。</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>中枢の大きさは、そのセクターのエネルギーを表します。中枢のバランスは左手と右手の差です。一方にずれた中枢は、その側の手からより多くのエネルギーを受け取っています。</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>軸の周りの帯は、中枢が基準からどれだけ外れているかを示します。灰色または緑の帯の内側では偏差は正常、黄色の帯では中程度、赤の帯では大きいことを示します。</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>図の左側へのずれは内向性、つまり中枢のエネルギーが内側に向かっていることを示し、右側へのずれは外向性、つまりエネルギーが外に表現されていることを示します。両極端について、チャクラごとに以下で説明します。</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>チャクラ %1（%2）</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>極端な内向性：</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>極端な外向性：</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>応用</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>エラー：ピッチシフターを開始できません。</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>エラー：入力ストリームを読み取り用に開けません</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>入力ファイルはサポートされていないエンコードを使用しています。</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>エラー：サウンドサンプルが 4 分を超えています。</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>エラー：ファイル「%1」に音声が含まれていません。</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>エラー：出力ファイルストリームにアクセスできません。</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>エラー：ファイル「%1」を書き込み用に開けません。</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>エラー：ファイル「%1」を読み取り用に開けません。</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>WAV ファイルの書き込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
8 ビットまたは 16 ビットのサンプルの WAV ファイルのみ対応しています。%1 ビットのサンプル形式の WAV ファイルは開けません。</translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>入力ファイルが破損しているか、WAV ファイルではありません</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>エラー：WavInFile::read(char*, int) は 8 ビットのサンプルでのみ動作します。</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>エラー：WavOutFile::write(const char*, int) は 8 ビットのサンプルのみ受け付けます。</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>アライメント</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>非対称性</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>アライメント</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>平均エネルギー</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>神経中枢の情報</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>チャクラの情報</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>アライメント</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>仕事</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>他者に向かう</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>社会生活</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>外向的</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>家庭</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>自分に向かう</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>内面の感情</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>内向的</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>チャクラのダイナミクス</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>チャクラの非対称性 %1</translation>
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
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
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
        <translation>追加</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>連続する 3 回の測定を比較すると、心理・感情状態の分析を含む追加情報が得られます。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>比較から削除しますか？</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>作成日時（長さ）</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Very low</source>
        <translation>非常に低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最適</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>非常に高</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>プロット</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>チャート</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>クラウド</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>神経力学的特性</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>エネルギーフィールド</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>エニアグラム</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>解析</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>エネルギーダイアグラム</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面積ダイアグラム</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>神経力学</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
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
        <translation>中央</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>カラー表示</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神経中枢</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>左側エネルギー</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>正面エネルギー</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>右側エネルギー</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>チャクラのアライメント</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>神経中枢のアライメント</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>比較 %1 – プロット</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>比較 %1 – チャート</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>比較 %1 – クラウド</translation>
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
        <translation>エネルギーフィールドを比較</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>ダイアグラムを比較</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>バランス %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>フィールドを比較</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>パラメーターを比較</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>読み込み中…（%1/%2）</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>エネルギー予備力</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>ファイルを開けません：%1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>ファイルに測定が含まれていません。</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>ファイルに測定情報が含まれていません。</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>ファイル内の %n 枚の画像を読み込めませんでした：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>ほか %n 件。</numerusform>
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
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>エネルギーフィールド</translation>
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
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>エニアグラム</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>エネルギー偏差</translation>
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
        <translation>バランス</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>歯</translation>
    </message>
    <message>
        <source>#%1 %2</source>
        <translation>No. %1 %2</translation>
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
        <translation>臓器とシステム</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>臓器</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>指とセクター</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>セクター</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>ファイルのサイズは %1 バイトです。%2 バイトを超えるファイルは開きません（data/maxFileSize）。</translation>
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
        <translation>日付フィルター</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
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
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>スペクトル</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>等値線</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>QC チェック</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>フィルターなし画像</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>輪郭を表示</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>画像の中心を表示</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>画像の中心 (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>楕円の寸法</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>内円の半径</translation>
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
        <translation>エネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均発光強度</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内側輪郭の長さ</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内側輪郭の半径</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外側輪郭の長さ</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外側輪郭の半径</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>エントロピー係数</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形状係数</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>上セクターのエネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>下セクターのエネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>左セクターのエネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>右セクターのエネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>上下の差、%</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>左右の差、%</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>スペクトルパラメーター</translation>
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
        <translation>ピーク強度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>スペクトル幅：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>ヒストグラムの位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>ピクセル数：</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>フィルター後のスペクトルを表示</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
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
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>内側の楕円</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>エネルギーバランス</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>充電制御</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>接続中… お待ちください。</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>ノイズフィルター</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>画像を取得</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>パラメーターを読み取る</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>連続測定</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>画像数</translation>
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
        <translation>デバイスパラメーター</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>デバイスが接続されていません</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>画像なし</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>金属シリンダーインサートを取り外し、ガラス電極の周囲を換気してから、金属シリンダーインサートを元に戻してください。</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>次のサイクルは %n 秒後に開始します</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>内径が正しくありません：%1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>画像の上部と下部のエネルギーバランスが正しくありません %1%（%2/%3）</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>画像の左部と右部のエネルギーバランスが正しくありません %1%（%2/%3）</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>新しい値を設定しました：%1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>パラメーターが存在しません</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>QC チェックに合格しました。</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>QC チェックを停止してください。</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>デバイス情報を読み込み中…</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>データの読み込みエラー</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>使用開始日</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>最終撮影日</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>最終キャリブレーション日</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>測定の総数</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>撮影の総数</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>変更を適用</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>既定値にリセット</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>ユーザー定義</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>この名前のプリセットはすでに存在します。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>プリセットを削除しますか？</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>右目</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>右耳、鼻、上顎洞</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>顎、右側の歯</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>甲状腺、喉、喉頭、気管</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>顎、左側の歯</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>左耳、鼻、上顎洞</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>左目</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>大脳領域（皮質）</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊椎 – 頸部</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊椎 – 胸部</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊椎 – 腰部</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>仙骨、前立腺</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>仙骨</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>尾骨、小骨盤領域、前立腺</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盤領域</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>盲腸</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>虫垂</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>上行結腸</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>横行結腸</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>胸部領域、呼吸器系</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>胆嚢</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臓</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右腎</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>大脳領域（血管）</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>下垂体</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲状腺</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>膵臓</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>副腎</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖器系</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾臓</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神経系</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>視床下部</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果体</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指腸</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>回腸</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸器系</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸器系</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心臓</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠動脈</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>下行結腸</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>S 状結腸</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>直腸、前立腺</translation>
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
        <translation>腹部領域</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>心臓の左側</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>空腸</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>心臓の右側</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>ラベルを表示</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>タイトルを表示</translation>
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
        <translation>名前</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>関連する元素</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>司るもの</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>関連する臓器</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>不均衡の特徴として考えられるもの</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>バランスを整えるためにアーユルヴェーダが勧めること</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>エネルギー偏差</translation>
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
        <translation>ヴァータ</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>風と空（エーテル）</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>呼吸、循環、神経インパルスを含む動き</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>結腸、脳、太もも、骨、腎臓、膀胱、膵臓</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>不安、乾燥肌、便秘、落ち着かない睡眠</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>温かく潤いがあり心を落ち着かせる食べ物、規則正しい日課、オイルマッサージ、十分な休息</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>ピッタ</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>火と水</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>消化、代謝、エネルギーの産生</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>小腸、肝臓、脾臓、胆嚢、腎臓、心臓、膵臓</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>いらだち、炎症、胸やけ、のぼせ</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>甘い果物や葉物野菜などの体を冷やす食べ物、ほどほどの仕事、自然の中で過ごす時間、穏やかな運動</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>カパ</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>地と水</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>身体の構造と潤滑</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>胃、肺、心包、三焦、膀胱、膵臓</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>倦怠感、体重増加、うっ滞、執着、消化の遅さ</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>軽く温かくスパイシーな食べ物、定期的な激しい運動、変化のある生活、早起き</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>アーユルヴェーダでは、身体の生理的・心理的機能を司る 3 つの基本エネルギー、ドーシャ（ヴァータ、ピッタ、カパ）を認めています。人はそれぞれ生まれつき決まった独自の組み合わせを持っており、アーユルヴェーダではこれを体質、すなわちプラクリティと呼びます。それは体格、代謝、気質を形づくります。生活習慣、食事、季節、年齢、ストレスによってドーシャはこの本来のバランスから外れ、アーユルヴェーダではこのような不均衡がほとんどの健康問題の根源であると考えます。以下の値は、各ドーシャがバランスの取れた状態からどれだけ外れているかを示しています。</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>エネルギー偏差</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>ドーシャの情報</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>ダウンロードしたファイルをこのコンピューターに保存できませんでした。</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>この測定のダウンロードが途中で中断されました。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>ドキュメントの編集</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>両端揃え</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>フォントの色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>画像を挿入</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>ページ設定</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>ドキュメントを印刷</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>ドキュメントを書き込むフォルダーがありません。</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>画像の編集</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>塗りつぶしの色</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>指の画像の編集</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>ブラシのサイズ</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>楕円の編集</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>楕円をリセット</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>オフライン測定の編集</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Very low</source>
        <translation>非常に低</translation>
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
        <translation>非常に高</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>臓器</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>エネルギー</translation>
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
        <translation>名前</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>アライメント</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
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
        <translation>エネルギーダイアグラム</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Recommendations</source>
        <translation>推奨事項</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>エネルギー予備力</translation>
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
        <translation>バランス</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>エネルギーレベル：%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>臓器</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>歯</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>経絡</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Prepared by the Lumivex wellness team&lt;/i&gt;</source>
        <translation>ライフスタイルの結論と推奨事項&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Lumivex ウェルネスチーム作成&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>以下の生活領域の改善が必要です：</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>あなたのライフスタイルは理想的です！どうやって実現したのですか？ぜひその秘訣を他の人にも教えてあげてください。</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>あなたのライフスタイルはほぼ理想的です。とても感心しました！</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>あなたのライフスタイルは標準的ですが、改善の余地があります。さらに良くすることができます。</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>あなたのライフスタイルは平均的ですが、もっと良くすることができます！</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>ストレス</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as short or broken sleep, irregular meals, too little movement and lasting strain. Small, steady changes usually bring it back.</source>
        <translation>エネルギーの低下は、睡眠時間が短い・途切れる、食事が不規則、運動不足、長引く緊張など、生活習慣の要因によって起こることがよくあります。小さな変化を着実に続けることで、たいていは回復します。</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>質の高い睡眠を最優先にしましょう：決まった時間に 7～9 時間眠りましょう。</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>一日を通して十分な水を飲み、水分を保ちましょう。</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>加工されていない食品、野菜、果物、たんぱく質を中心としたバランスの良い食事をとりましょう。</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>短い毎日の散歩だけでもよいので、定期的に体を動かしましょう。</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>ゆっくりとした呼吸や瞑想などのリラクゼーション法でストレスに対処しましょう。</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>毎晩寝る前に Tunari デバイスを使用しましょう。</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>エネルギーの急降下を招く重い食事や添加糖を避けましょう。</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>1 日に 1～2 リットルの水を飲みましょう。</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>長時間座り続けるときは、体を動かしたりストレッチをしたりして区切りましょう。</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>エネルギーの低下と高いストレスは、しばしば互いを強め合います。緊張は睡眠と回復を妨げ、疲労はあらゆる負担をより重く感じさせます。</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>最も適切な方法は、まず回復力を取り戻し、負荷を段階的に減らすことです：</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>睡眠を回復の第一目標にする</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>週末も含めて、起床時間を一定に保ちましょう。</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>寝室を静かで暗く涼しい環境にし、画面のある機器を持ち込まないようにしましょう。</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>夜遅くの重い食事、就寝前のアルコールやカフェインを避けましょう。</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>大きないびき、呼吸の停止、眠っても疲れが取れない状態がある場合は、医師の診察を受けてください。</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>穏やかでペースを守った活動を</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>10 分間の散歩など無理のない運動から始め、毎週少しずつ増やしましょう。</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>調子の良い日にやりすぎて、その後に力尽きる&amp;laquo;ブーム・アンド・バスト&amp;raquo;のパターンを避けましょう。</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>定期的な活動は、睡眠、気分、集中力、ストレス耐性を支えます。</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>栄養と水分補給を安定させる</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>たんぱく質、野菜または果物、全粒穀物を含む食事を規則正しくとりましょう。</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>疲れを押し切るためにカフェインや糖分の多い食品を繰り返しとるのは避けましょう。</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>一日を通して十分な水分を摂取しましょう。</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>ストレス反応だけでなく、ストレスの負荷そのものを減らす</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>最も大きなストレス要因を 2、3 個特定し、それぞれに実践的な対策を 1 つ選びましょう。</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>ゆっくりとした呼吸や静かな散歩など、短い鎮静の習慣を毎日取り入れましょう。</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>不安、気分の落ち込み、いらだち、集中力の低下が数週間続く場合は、専門家に相談してください。</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>日々の活動を記録し始める</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>睡眠の時間と質、食事、活動、ストレス要因、エネルギーレベルを記録して、パターンを見つけましょう。</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>専門家に相談する</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>至急助けを求める</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>胸痛、息切れ、失神、突然の脱力、自傷の考えを伴う疲労がある場合は、直ちに医療機関を受診してください。</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>現実的な最初の目標は、すぐに最高のエネルギーを得ることではなく、毎日をより安定した予測しやすいものにすることです。</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>最適な範囲にあります。この調子を続けましょう。</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>ストレスの上昇は、意味のある健康のサインとして扱うべきです。まだ有害ではありませんが、負荷が回復を上回っていることを示しています。</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>すぐにできる対策</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>3～5 分間ゆっくり呼吸しましょう：4 秒で吸い、6 秒で吐きます。</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>1 時間ごとに画面から離れて短い休憩をとりましょう。</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>1 日 1 回、日中に屋外を散歩しましょう。</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>正午以降はカフェインを控えましょう。</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>夜は携帯電話を枕元に置かないようにしましょう。</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>毎日の基本</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>良い睡眠が最も大切です：就寝と起床の時間を一定に保ちましょう。</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>食事を規則正しくとり、朝食を抜かないようにしましょう。</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>ほとんどの日に少なくとも 20 分間は体を動かしましょう。</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>自分のためだけの短い時間を毎日つくりましょう。</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>支えてくれる人と少なくとも 1 人は連絡を保ちましょう。</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>心理的な戦略</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>1～2 週間、簡単なストレス日記をつけましょう：何が起きたか、どう感じたか、何が役に立ったか。</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>変えられることと変えられないことを区別し、変えられることに取り組みましょう。</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>現実的な 1 日の優先順位を決め、後回しにできる仕事は断りましょう。</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>仕事が大きな要因である場合は、仕事量と期待について関係者と話し合いましょう。</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>これからの 2 週間は、強度よりも継続を優先しましょう：</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>就寝と起床の時間を固定する。</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>ほとんどの日に 20 分間の軽度から中程度の運動をする。</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>1 日 2 回、5 分間のゆっくりとした呼吸またはグラウンディングをする。</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>毎日または週に数回、意味のある人との交流を持つ。</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>主なストレス要因に対して、明確で無理のない行動を 1 つとる。</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>毎週末に、何が役に立ち何が役に立たなかったかを簡単に振り返る。</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>高いストレスは単に忙しいと感じることではありません。身体を警戒状態に保ち、睡眠と消化を乱し、時間とともに蓄えをすり減らします。</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>当面の優先事項</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>1 日に数回、2～3 分間ゆっくり呼吸しましょう。</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>これから数日の仕事を、本当に必要なものだけに絞りましょう。</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>何よりもまず睡眠時間を守りましょう。</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>信頼できる人に自分の状態を伝えましょう。</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>アルコール、ニコチン、鎮静剤を主な対処法にしないようにしましょう。</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>毎日の推奨事項</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>睡眠と起床のスケジュールを一定に保ちましょう。</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>簡単な食事を規則正しくとりましょう。</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>できれば屋外で、毎日歩くか穏やかに体を動かしましょう。</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>夜はニュース、SNS、画面を見る時間を制限しましょう。</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>負担の大きい仕事の合間に短い休憩を計画しましょう。</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>カフェインは少なめにし、正午以降は避けましょう。</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>ストレスのきっかけ、睡眠、カフェイン、症状、回復を毎日短いメモで記録しましょう。</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>緊急の警告サイン</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>胸痛、めまいを伴う動悸、息切れ、治まらないパニック、自分を傷つける考えがある場合は、直ちに医療機関を受診してください。</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>実践的な結論</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>妥当な最初の計画は次のとおりです：</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>睡眠と食事の時間を安定させる。</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>毎日の軽い運動と短い呼吸法を加える。</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>カフェインと不要な刺激を減らす。</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>主なストレス要因を特定し、改善する。</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>症状が続く、重い、または悪化している場合は、専門家の評価を受ける。</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>目標はすべてのストレスをなくすことではなく、ストレスの多い時期の合間に回復する力を取り戻すことです。</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>交感/副交感バランス</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>不安定な自律神経系（ANS）</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>自律神経系の機能障害や不安定さは、長引くストレス、睡眠不足、疲労困憊と関連していることがよくあります。</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>起立性低血圧、動悸、発汗、消化不良、疲労などの症状につながることがあります。</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>交感神経系と副交感神経系の間に不均衡があり、それが一方から他方へと急速に入れ替わることがよくあります。</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>不安定な自律神経系への対処に関する推奨事項</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>専門家に相談してください。</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>交感神経系（SNS）の優位とは、身体が必要以上に長く活性化と準備の状態にとどまっていることを意味します。</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>交感神経優位は、脈拍の上昇、筋肉の緊張、落ち着きのなさなどの症状を引き起こします。</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>ストレスホルモンを高い状態に保ち、消化を遅らせます。</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>リラックスしたり、仕事の後に気持ちを切り替えたりすることを難しくします。</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>交感神経優位は、睡眠の質と回復に悪影響を及ぼします。</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>マインドフルネス、呼吸法、瞑想でストレスに対処しましょう。</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>日中に定期的な休憩を計画しましょう。</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>カフェインやその他の刺激物を控えましょう。</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>自然の中で過ごしましょう。</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>夜は穏やかに過ごし、負担の大きい仕事を入れないようにしましょう。</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>趣味や楽しい活動を 1 週間の予定に取り入れましょう。</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>夜間に副交感神経が優位になるよう生活習慣を変える</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>一定の睡眠スケジュールと、1 日の終わりを身体に知らせる穏やかな夜の習慣を保ちましょう。</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>呼吸法とリラクゼーション法</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>1 日に数回、数分間の横隔膜呼吸（深い腹式呼吸）を練習しましょう。</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>就寝前にマインドフルネス瞑想やガイド付きのリラクゼーション練習を行いましょう。</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>毎晩寝る前に、ベッドで &lt;b&gt;Tunari&lt;/b&gt; デバイスを使用しましょう。</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>芝生の上を裸足で歩くなどのグラウンディングを検討しましょう。</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>リラックスを助けるため、ラベンダーやカモミールなどの心を落ち着かせる香り（アロマテラピー）を使いましょう。</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>身体活動</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>夜の激しいトレーニングではなく、ヨガ、太極拳、瞑想などの穏やかな運動を行いましょう。</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>毎晩夕食後に少なくとも 20 分間歩きましょう。</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>副交感神経系（PNS）の優位とは、身体がおもに休息、消化、回復の状態にあることを意味します。</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>副交感神経優位は心身の健康を促しますが、強すぎると意欲の低下、だるさ、低血圧を伴うことがあります。</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>定期的な活発な運動や明確な毎日の目標など、適切な交感神経の反応で副交感神経優位のバランスをとることで、落ち着きと注意力の両方を保つことができます。</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>自律神経のバランスは最適な状態です。この調子を続けましょう。</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>レジリエンス</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>あなたは環境と良好なバランス（ホメオスタシス）の状態にあります。身体的な問題は心身の力で補われています。この調子を続けましょう。</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>あなたは環境とのバランス（ホメオスタシス）が低い状態にあります。身体的な問題は心身の力でほとんど補われていません。負荷を減らし、睡眠を取り戻し、専門家に相談してください。</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>あなたは環境とのバランス（ホメオスタシス）がやや低い状態にあります。身体的な問題は心身の力で十分には補われていません。ストレスとエネルギーのレベルを確認してください。</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>エネルギー予備力</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>ミトコンドリアの予備力は最適です。心身のすべての力を発揮できます。この調子を続けましょう。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>ミトコンドリアの予備力は中程度です。強いストレスや過度な身体的負荷を避けるようにしましょう。睡眠と栄養に注意してください。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>ミトコンドリアの予備力は低い状態です。悪影響を避けるため、原因を見つける必要があります。負荷を減らし、睡眠を守り、専門家に相談してください。</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>ミトコンドリアの予備力はやや低い状態です。強いストレスや過度な身体的負荷を避けるようにしましょう。睡眠と栄養に注意してください。ストレスとエネルギーのレベルを確認してください。</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>マウスを重ねると説明が表示されます</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神経中枢</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>音楽を保存</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>（音楽）</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 ファイル (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>この中枢のアライメントに基づいて音楽を作成</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>このチャクラのアライメントに基づいて音楽を作成</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;指をクリックすると、その指のセクターの配置を示すポップアップが開きます。&lt;/p&gt;&lt;br&gt;&lt;p&gt;ポップアップ左上のパレットボタンを押すと、元の画像がグレースケールで表示されます。カラーモードの 10 段階に対して、256 段階の明るさがあります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;このタブは、発光を目視で評価し、異常な放射を見つけるためのものです。&lt;/p&gt;&lt;br&gt;&lt;p&gt;人体モデルの周囲の光は指のセクターを投影したもので、オーラではありません。その色は人工的なもので、実際の発光はグレースケールであり、「指」タブで確認できます。&lt;/p&gt;&lt;br&gt;&lt;p&gt;これらの画像は、画像タイプのマニュアルに照らした構造分析に使用します。マニュアルはお近くの Lumivex 販売店から入手できます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;このタブでは、伝統中国医学（TCM）の 12 経絡を扱います。そのうち手にツボがあるのは 6 経絡だけです。&lt;/p&gt;&lt;br&gt;&lt;p&gt;セクター図はスジョク（Su-Jok）に従っているため、このタブはスジョクのセクターと TCM の経絡を結びつけます。手にセクターが 1 つしかない経絡にはバランスがありません。&lt;/p&gt;&lt;br&gt;&lt;p&gt;表示される値は 2 つです：&lt;/p&gt;&lt;ul&gt;&lt;li&gt;経絡のエネルギー：そのセクターの平均エネルギー&lt;/li&gt;&lt;li&gt;経絡のバランス：左右のセクターの差（パーセント）&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;エニアグラムは、性格を 3 つのセンターに属する 9 つのタイプに分類します：&lt;/p&gt;&lt;ul&gt;&lt;li&gt;ハートタイプ：2、3、4&lt;/li&gt;&lt;li&gt;ヘッドタイプ：5、6、7&lt;/li&gt;&lt;li&gt;ボディタイプ：8、9、1&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;解析は 1～7 の 7 つのタイプに重点を置いています。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;歯と臓器（経絡）の対応表は、各歯を臓器と神経系に結びつけます。&lt;/p&gt;&lt;br&gt;&lt;p&gt;このような対応表は診断ツールではありませんが、歯と全身のエネルギー状態を反映していることがあります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;椎骨、脊髄神経の分節、ツボは互いに結びついているため、各椎骨は臓器と関係しています。&lt;/p&gt;&lt;br&gt;&lt;p&gt;このタブは、臓器のエネルギーを椎骨に結びつけます。エネルギーの基準値は他のすべてのタブと同じです。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;各臓器の値は発光面積、すなわちキャリブレーションシリンダーと指の発光の比から求められます。&lt;/p&gt;&lt;br&gt;&lt;p&gt;左右の不均衡は 4 通りに解釈できます：両側とも低い、両側とも高い、一方が低く他方が高い、または一方が正常で他方が正常でない。&lt;/p&gt;&lt;br&gt;&lt;p&gt;積分面積（HS パラメーター）はダイアグラムの平均値です。その範囲は次のとおりです：&lt;/p&gt;&lt;ul&gt;&lt;li&gt;非常に低い [-2.0 &amp;gt; -3.0]：消耗、慢性状態&lt;/li&gt;&lt;li&gt;低い [-0.6 &amp;gt; -2.0]：疲労、リソースの低下&lt;/li&gt;&lt;li&gt;正常 [-0.6 &amp;gt; 1.0]：バランスの取れた状態&lt;/li&gt;&lt;li&gt;高い [1.0 &amp;lt; 2.0]：活性化、緊張&lt;/li&gt;&lt;li&gt;非常に高い [2.0 &amp;lt; 3.0]：過剰な興奮、急性状態&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;各値は臓器のエネルギー（面積 &amp;times; 強度 &amp;times; 補正係数）で、「バランス」タブと「臓器エネルギー」タブの値と同じです。&lt;/p&gt;&lt;br&gt;&lt;p&gt;左右の不均衡は面積ダイアグラムと同じように解釈します。&lt;/p&gt;&lt;br&gt;&lt;p&gt;面積ダイアグラムを表示するボタンを押すと 2 つの曲線が重ねて表示され、その間の最大と最小の差を見つけることができます。&lt;/p&gt;&lt;br&gt;&lt;p&gt;パーセントで示すエネルギー予備力は試験的な値であり、基準値はありません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;両手にセクターがある臓器とシステムです。&lt;/p&gt;&lt;br&gt;&lt;p&gt;左右の手の差が 20% 未満の列は淡色で表示され（正常）、20% を超える列は強調表示されます。40% を超える不均衡は、1 回の測定でも有意とみなされます。&lt;/p&gt;&lt;br&gt;&lt;p&gt;複数回の測定で判断してください。ヒント：最も不均衡な臓器の最大 3 つに注目してください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;臓器とシステムの全一覧と、そのエネルギーとバランスです。&lt;/p&gt;&lt;br&gt;&lt;p&gt;左の四角はエネルギー、右の四角はバランスを示します。値は名前の後のかっこ内に同じ順序で示されます。&lt;/p&gt;&lt;br&gt;&lt;p&gt;消化器官のほとんどは片手にしかセクターがないため、バランスはありません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ストレス指数&lt;/b&gt;：落ち着いている [0.0 &amp;gt; 2.0]、最適 [2.0 &amp;gt; 3.0]、やや高い [3.0 &amp;gt; 4.0]、高い [4.0 &amp;gt; 6.0]、非常に高い [6.0 &amp;gt; 8.0]、過剰 [8.0 &amp;gt; 10.0]。&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;エネルギー&lt;/b&gt;：低い [0 - 20]、やや低い [20 - 40]、最適 [40 - 60]、やや高い [60 - 80]、高い [80 - 100]。&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;交感/副交感バランス&lt;/b&gt;（単位 10&lt;sup&gt;-2&lt;/sup&gt; ジュール）：最適 [0 - 1.5]、中程度 [1.5 - 2.3]、高い [&amp;gt; 2.3]。&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;レジリエンス&lt;/b&gt;：最適 [&amp;gt; 50%]、低い [&amp;lt; 50%]。&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;エネルギー予備力&lt;/b&gt;：低い [&amp;lt; 20%]、やや低い [20 - 40%]、中程度 [41 - 60%]、正常 [61 - 80%]、高い [&amp;gt; 80%]。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;3 つの周期（身体、感情、知性）は生年月日から始まります。カードに生年月日がない場合、このタブは表示されません。&lt;/p&gt;&lt;br&gt;&lt;p&gt;各周期にはそれぞれの長さがあります。3 つすべてが底にある日は注意が必要です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;エネルギー状態に最も影響を与える生活領域は 6 つあります：栄養、睡眠習慣、ホルモン（性）活動、環境、身体活動、心理（意識の状態）。&lt;/p&gt;&lt;br&gt;&lt;p&gt;それぞれが臓器、システム、総合パラメーターと結びついています。領域をクリックすると説明を読むことができます。基準値は下の表にあります。&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>パーソナル音楽を使用するには Tunari が必要です（&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;）</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>解釈のしかた</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>ストレス</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>ダウンロードに失敗しました：%1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>（製品）</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>エネルギー予備力</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>歯</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>臓器</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>（エネルギーフィールド）</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>（面積ダイアグラム）</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>（エネルギーダイアグラム）</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>（バランス %1）</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>（バイオリズム）</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（指）</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>（臓器エネルギー）</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>（陰陽）</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>エネルギーフィールドを保存</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>画像を保存するフォルダーを選択してください</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>（臓器バランス）</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>すべての画像を保存</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>この測定の画像はすでにフォルダー %1 にあります。置き換えますか？</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>次の画像を %1 に書き込めませんでした：
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（パラメーター）</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>（結論）</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;やや低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;最適&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;やや高&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;高&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>エネルギーフィールド</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>解析</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>ダイアグラム</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>臓器エネルギー</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>バイオリズム</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>歯</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>エニアグラム</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>チャクラ音楽</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>バランスビューを表示</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>カラー表示</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>ダイナミクス</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>陰陽バランス</translation>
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
        <translation>経絡</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面積ダイアグラム</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>エネルギーダイアグラム</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>最適な面積ダイアグラムを表示</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>最適なエネルギーダイアグラムを表示</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>面積ダイアグラムを表示</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>エネルギーバランス</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>臓器とシステム</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>エネルギー測定の解析</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>推奨事項</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>栄養食品</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>改革する人</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>助ける人</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>達成する人</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>個性的な人</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>調べる人</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>熱中する人</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>平和をもたらす人</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>忠実な人</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>挑戦する人</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principled, purposeful and self-controlled, the Reformer strives to do things right and to improve the world around. High standards and a strong sense of duty give this type integrity and clarity, but can turn into criticism of self and others when life does not match the ideal.</source>
        <translation>&lt;b&gt;タイプ 1 – 改革する人&lt;/b&gt;&lt;br&gt;&lt;br&gt;原則を重んじ、目的意識が強く、自制心のある改革する人は、物事を正しく行い、周りの世界を良くしようと努めます。高い基準と強い義務感がこのタイプに誠実さと明晰さを与えますが、人生が理想どおりにいかないと、自分や他人への批判に変わることがあります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;タイプ 2 – 助ける人&lt;/b&gt;&lt;br&gt;&lt;br&gt;温かく寛大で人を喜ばせたい助ける人は、他人に必要とされるときに最も生き生きとします。共感と思いやりによって家族や友人の自然な支えとなりますが、自分自身の欲求は忘れられやすく、間接的にしか表現されないことがあります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;タイプ 3 – 達成する人&lt;/b&gt;&lt;br&gt;&lt;br&gt;適応力があり、意欲的で、イメージを意識する達成する人は、目標を立ててそれを実現します。エネルギー、効率、他人を鼓舞する力が強みです。危うさは、成功や評価をその裏にある本当の気持ちよりも重んじてしまうことです。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;タイプ 4 – 個性的な人&lt;/b&gt;&lt;br&gt;&lt;br&gt;表現力豊かで繊細、内省的な個性的な人は、自分らしさと意味を探し求めます。感情の深さと創造性がこのタイプを独創的で本物にしますが、欠けているものにとらわれ、自分は誰とも違うと感じることがあります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;タイプ 5 – 調べる人&lt;/b&gt;&lt;br&gt;&lt;br&gt;洞察力があり、革新的で、プライバシーを大切にする調べる人は、物事の仕組みを理解したいと考えます。知識と独立した思考がその資源です。プレッシャーの下では頭の中に引きこもり、エネルギーと感情を自分の内にとどめます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;タイプ 6 – 忠実な人&lt;/b&gt;&lt;br&gt;&lt;br&gt;責任感があり、献身的で、安全を重んじる忠実な人は、頼りになる友人でありチームの一員です。問題を予測して備えますが、疑いや不安から、自分の判断を信じる代わりに他人に指針を求めることがあります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;タイプ 7 – 熱中する人&lt;/b&gt;&lt;br&gt;&lt;br&gt;自発的で多才、楽観的な熱中する人は、新しい経験や可能性を愛します。生きる喜びと頭の回転の速さがこのタイプを人を引きつける存在にしますが、常に忙しく気が散った状態でいることで、痛みや退屈から逃げることがあります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;タイプ 8 – 挑戦する人&lt;/b&gt;&lt;br&gt;&lt;br&gt;自信に満ち、決断力があり、守ろうとする挑戦する人は、主導権を握り、弱い者のために立ち上がります。強さと率直さが才能です。影の面は、支配したいという欲求と弱さを見せることの難しさです。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;タイプ 9 – 平和をもたらす人&lt;/b&gt;&lt;br&gt;&lt;br&gt;受容的で人を安心させ、おおらかな平和をもたらす人は、内と外の調和を求めます。あらゆる視点を理解し、人々を結びつけますが、対立を避けるあまり、自分自身の望みや優先順位が背景に消えてしまうことがあります。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>バランスを崩すと、改革する人は頑なになり、恨みを抱くようになります。完璧主義は絶え間ない自己批判と他人の過ちへのいらだちに変わり、緊張が身体にたまり、休むことが許されないように感じ、細かなことが一日の喜びを奪います。「良い」は多くの場合「十分良い」のだと受け入れ、先に稼がなくても喜びや休息を自分に許すことが助けになります。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>バランスを崩すと、助ける人は自分が持っている以上のものを与えてしまいます。世話をすることが愛されるための手段になり、気づかれない努力が失望、疲労、無言の非難につながります。疲労や病気で休まざるを得なくなるまで、自分の身体と欲求は後回しにされます。必要なものを率直に求め、見返りを期待せずに与えることが助けになります。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>バランスを崩すと、達成する人は結果のために生きるようになります。仕事と成功のイメージが休息、人間関係、感情を押しのけ、身体が疲労や睡眠の問題で抗議するまで、ストレスは効率の陰に隠されます。ペースを落とし、行うことよりも在ることを大切にし、成果の裏にいる人間を人々に見せることが助けになります。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>バランスを崩すと、個性的な人は気分の中に引きこもります。憂うつ、嫉妬、理解されないという感覚がエネルギーを奪い、日々の習慣が無意味に感じられます。規則的な活動で感情を地に足の着いたものにし、すでにあるものに目を向け、創造性を他人と分かち合うことが助けになります。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>バランスを崩すと、調べる人は自分を孤立させます。人との接触を避けてエネルギーを節約し、身体ではなく思考の中で生き、睡眠、食事、運動をおろそかにします。少しずつ世界と関わり、知識と感情を分かち合い、身体の基本的な欲求を満たすことが助けになります。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>バランスを崩すと、忠実な人は心配に支配されます。うまくいかないかもしれないことへの疑念と恐れが神経系を警戒状態に保ち、決断は先延ばしにされます。自分の判断への信頼を育て、呼吸と運動で身体を落ち着かせ、恐れに事実で向き合うことが助けになります。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>バランスを崩すと、熱中する人は刺激から刺激へと走り回ります。落ち着きのなさと行き過ぎがエネルギーを散らし、やりかけの計画が積み重なります。一度に一つのことにとどまり、不快な感情から逃げずに向き合い、ささやかな瞬間に喜びを見いだすことが助けになります。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>バランスを崩すと、挑戦する人は支配権をめぐって戦います。怒り、短気、弱さを見せることへの拒否が、人間関係と心臓に負担をかけます。他人に任せて貢献してもらい、優しさを認め、力を支配ではなく守るために使うことが助けになります。</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>バランスを崩すと、平和をもたらす人は自分自身に対して眠り込んでしまいます。惰性と対立の回避によって目標は果たされず、感情は言葉にされず、エネルギーは沈み、日々は決まりきったことの中で過ぎていきます。明確な優先順位を決め、自分の望みを口にし、体を動かすことで一日を始めることが助けになります。</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>バランスが取れているとき、改革する人は賢明で、分別があり、寛容です。正しさの感覚は穏やかに他人の役に立ち、高い基準を落ち着きとユーモアと結びつけます。</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>バランスが取れているとき、助ける人は自分の限界を尊重しながら、思いやりがあり無私です。愛は感謝を求めることなく自由に流れ、自分自身へのいたわりも含みます。</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>バランスが取れているとき、達成する人は本物で人を鼓舞する存在です。本当に大切な目標を追い求め、自分の成功を他人のために役立て、休息と親密さのための時間も残します。</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>バランスが取れているとき、個性的な人は創造的で、感情に正直です。感情の深さを美と意味に変え、ありふれた世界の中でもくつろいでいられます。</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>バランスが取れているとき、調べる人は明晰で心の開かれた先見者です。洞察を惜しみなく分かち合い、人々とも自分の身体ともつながりを保ちます。</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>バランスが取れているとき、忠実な人は勇敢で信頼できます。自分と他人を信じ、疑いがあっても行動し、どの集団にも安定と協力をもたらします。</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>バランスが取れているとき、熱中する人は喜びに満ち、感謝の心を持っています。多くの関心が集中した満足のいく成果にまとまり、一つ一つの経験を存分に味わいます。</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>バランスが取れているとき、挑戦する人は寛大で英雄的です。その力を他人を守り力づけるために使い、決意と同じように温かさも率直に示します。</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>バランスが取れているとき、平和をもたらす人は今ここにいて、自己を認識し、活動的です。自分を捨てることなく平和をもたらし、落ち着いたエネルギーで自分の優先事項に沿って行動します。</translation>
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
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>相対単位</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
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
        <translation>名前</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>作成日時（長さ）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>最近の測定</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>送信…</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>ユーザーに送信</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>日付で絞り込み</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>種類で絞り込み</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>切り取って別のカードに貼り付け</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>測定を貼り付け</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>検索語を入力…</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>メモを追加</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>テキストを入力…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>測定を削除しますか？</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>測定の送信先となる %1 ユーザーのログイン ID を入力してください。</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>測定の送信中にエラーが発生しました。</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> ログイン ID が無効です。</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> 測定はすでに送信済みです。</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>測定を送信しました。</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>スクリプトコンソール…</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>選択した測定に対してスクリプトを実行</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>作成日時（長さ）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>測定ファイルの読み込み中にエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>エネルギー測定</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>送信元ユーザー</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>作成日時（長さ）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>受信した測定</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>全体測定</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>ストレス測定</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>1 本指測定</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>前後比較</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>瞑想測定</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>サーバーへの接続中にエラーが発生しました。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>戻り値が無効です。</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>エクスポートオプション</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>セクター</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>パラメーターとセクターを少なくとも 1 つずつ選択してください</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>画像を読み込み中…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>画像のサイズを変更…</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>画像をクリップボードにコピー</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>画像を選択</translation>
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
        <translation>フィードが %1 バイトを超えています</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>%1 ミリ秒以内に完全な応答がありませんでした</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>ニュース</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>すべて既読にする</translation>
    </message>
</context>
<context>
    <name>FfmpegLibrary</name>
    <message>
        <source>Capture video</source>
        <translation>動画の撮影</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Right eye</source>
        <translation>右目</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>右耳、鼻、上顎洞</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>顎、右側の歯</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>甲状腺、喉、喉頭、気管</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>顎、左側の歯</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>左耳、鼻、上顎洞</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>左目</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>大脳領域（皮質）</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊椎 – 頸部</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊椎 – 胸部</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊椎 – 腰部</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>仙骨、前立腺</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>仙骨</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>尾骨、小骨盤領域、前立腺</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盤領域</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>盲腸</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>虫垂</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>上行結腸</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>横行結腸</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>胸部領域、呼吸器系</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>胆嚢</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臓</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右腎</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>大脳領域（血管）</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>下垂体</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲状腺</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>膵臓</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>副腎</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖器系</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾臓</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神経系</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>視床下部</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果体</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指腸</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>回腸</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸器系</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸器系</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心臓</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠動脈</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>下行結腸</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>S 状結腸</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>直腸、前立腺</translation>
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
        <translation>腹部領域</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>心臓の左側</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>空腸</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>心臓の右側</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>画像フォルダー %1 を作成できません。</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>画像の編集</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>指の画像を削除</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>EC</source>
        <translation>エントロピー係数</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>形状係数</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>セクター</translation>
    </message>
    <message>
        <source>Finger %1</source>
        <translation>指 %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面積（補正）</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>内部面積</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部ノイズ</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>内部ノイズ（%）</translation>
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
        <translation>内側輪郭の長さ</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外側輪郭の長さ</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>外側輪郭の面積</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内側輪郭の半径</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外側輪郭の半径</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>エネルギー（補正）</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>ノイズレベル</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>開始角度</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>終了角度</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面積（補正）</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>内部面積</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部ノイズ</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>内部ノイズ（%）</translation>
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
        <translation>エントロピー係数</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>形状係数</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内側輪郭の長さ</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外側輪郭の長さ</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>外側輪郭の面積</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内側輪郭の半径</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外側輪郭の半径</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>エネルギー（補正）</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>輪郭の開始インデックス</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>輪郭の終了インデックス</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>右手の親指</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>右手の人差し指</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>右手の中指</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>右手の薬指</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>右手の小指</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>左手の親指</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>左手の人差し指</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>左手の中指</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>左手の薬指</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>左手の小指</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>右手の親指</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>右手の人差し指</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>右手の中指</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>右手の薬指</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>右手の小指</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>左手の親指</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>左手の人差し指</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>左手の中指</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>左手の薬指</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>左手の小指</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>画像なし</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>Lumivex について</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>エネルギーフィールド</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面積ダイアグラム</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>エネルギーダイアグラム</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>エネルギーバランス</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>歯</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>エニアグラム</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>バイオリズム</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>陰陽の経絡</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>臓器とシステムの機能状態</translation>
    </message>
    <message>
        <source>description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神経中枢</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>レポートオプション</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>画像のプレビュー</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>画像なし</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>GuiHelpers</name>
    <message>
        <source>No web browser could be started. Please open this address in a web browser:
%1</source>
        <translation>Web ブラウザーを起動できませんでした。次のアドレスを Web ブラウザーで開いてください：
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>ピクセル数</translation>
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
        <translation>内側輪郭</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>外側輪郭</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>発光の幅</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>戻り値が無効です</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>サーバーへの接続中にエラーが発生しました。インターネット接続を確認してください。</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください…</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>データの入れ子が深すぎるため保存できません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>「%1」はタグ名として書き込めません。</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>要素の入れ子が %1 階層を超えています。</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>ファイルが不完全です：本来の終わりより前の %1 行目で終わっています。そこまでの内容だけを読み込みました。</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>データファイルの最も外側のタグは 1 つだけです。</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>ファイルを読み込みません：%1 行目が %2 MiB を超えており、データファイルのどの値よりも長くなっています。</translation>
    </message>
</context>
<context>
    <name>LVDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>ラベルなし</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>空のラベル</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>ラベルを編集…</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Add labels</source>
        <translation>ラベルを追加</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>ラベルを追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>ラベル [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>ラベルを削除しますか？</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>ラベルを入力してください</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>ラベルの間隔</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>接尾辞</translation>
    </message>
</context>
<context>
    <name>LameLibrary</name>
    <message>
        <source>MP3 chakra music</source>
        <translation>MP3 チャクラ音楽</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>日本語</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>%1 にはライブラリ %2 が必要ですが、読み込めませんでした：%3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>%1 には %3 の関数 %2 が必要ですが、含まれていません</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>ライブラリが指定されていません</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>凡例</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>身体活動</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>栄養</translation>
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
        <translation>一日の生活リズム</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>ホルモン活動</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>身体活動は、身体がどれだけよく動かされ、張りを保っているかを反映します。運動の不足や過多に最初に反応する腰椎、仙骨、尾骨と骨盤領域、視床下部を評価します。</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>栄養は、何をどのように食べるかに消化管がどう対応しているかを示します。結腸、小腸、虫垂、腹部領域とその左右のバランス、そして膵臓、肝臓、胆嚢、腎臓を評価します。</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>環境は、周囲の環境が身体にどれだけ負荷をかけているか（空気、騒音、電磁的・化学的ストレス）を表します。喉、喉頭、気管、そして中指と薬指の内側の発光のノイズを評価します。</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>心理は、感情のバランスとストレスへの抵抗力を反映します。チャクラのアライメント、身体の左右のバランス、ストレス指数、副腎の状態を組み合わせて評価します。</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>一日の生活リズムは、休息と活動がどれだけうまく交互に行われ、睡眠がどれだけ回復をもたらしているかを示します。冠動脈、松果体、大脳皮質、目、心血管系を評価します。</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>ホルモン活動は、身体の内的リズムと泌尿生殖器系のバランスを反映します。泌尿生殖器領域と、男性の場合は前立腺を評価します。</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>身体の活力と動きを高めるホリスティックなライフスタイル</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>運動は、身体が若さを保つために使う言葉です。</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>毎日の運動</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>1 日に少なくとも 30 分、できれば屋外で早足で歩きましょう。</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>長時間座るときは、1 時間ごとに数分間のストレッチで区切りましょう。</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>できるときはいつでも階段を使い、こまめに歩きましょう。</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>筋力と柔軟性</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>背中、腹部、骨盤の筋肉を週に 2～3 回鍛えましょう。</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>軽いストレッチ、ヨガ、ピラティスを加えて、背骨のしなやかさを保ちましょう。</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>回復</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>激しいトレーニングの後は休息日を設け、負荷のかけすぎのサインに耳を傾けましょう。</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>温かいお風呂、マッサージ、十分な睡眠は筋肉の回復を助けます。</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>消化の火をともし、栄養の調和をもたらすホリスティックなライフスタイル</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>私たちは食べたものだけでなく、消化したものでできています。</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>食事のリズム</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>決まった時間に食事をとり、食事の間は 3～4 時間あけましょう。</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>昼食を主な食事にし、夕食は軽めに早めにとりましょう。</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>食品の選び方</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>野菜と食物繊維をたっぷり含む、新鮮で旬の、加工の少ない食品を選びましょう。</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>砂糖、揚げ物、アルコール、高度に精製された食品を控えましょう。</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>一日を通して十分な水を、できれば温かくして飲みましょう。</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>マインドフルな食事</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>落ち着いて食べ、よく噛み、食卓では画面を見ないようにしましょう。</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>完全に満腹になる前にやめましょう。</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>住環境と調和するホリスティックなライフスタイル</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>健康な住まいは最初の薬です。</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>空気と光</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>1 日に数回部屋の換気をし、湿度を適度に保ちましょう。</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>毎日、日光の下や自然の中で過ごしましょう。</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>負担を減らす</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>家の中の騒音、煙、強い化学洗剤を減らしましょう。</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>夜は携帯電話やその他の機器をベッドから離しておきましょう。</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>呼吸</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>特に汚染された場所で過ごした後は、落ち着いた深い呼吸を練習しましょう。</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>寒くほこりっぽい天候のときは、喉と気道を守りましょう。</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>心の明晰さと感情のバランスを強めるホリスティックなライフスタイル</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>穏やかさとは嵐がないことではなく、嵐の中にある平和です。</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>ストレス</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>一日の中に短い休憩を計画し、緊張の初期のサインに気づきましょう。</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>呼吸法、瞑想、祈りで心を落ち着かせましょう。</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>人間関係</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>支えてくれる人と過ごし、悩んでいることを話しましょう。</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>自分を疲れさせる要求には「いいえ」と言えるようになりましょう。</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>喜び</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>趣味、創造性、遊びのための余地を残しておきましょう。</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>気分の落ち込みや不安が続く場合は、専門家の助けを求めましょう。</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>深く回復をもたらす睡眠を取り戻すホリスティックなライフスタイル</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>一日は前の晩から始まります。</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>規則正しさ</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>週末も含めて、同じ時間に寝て同じ時間に起きましょう。</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>7～9 時間の睡眠を目指しましょう。</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>夜</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>寝る 1 時間前には照明を暗くし、画面から離れましょう。</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>午後のコーヒーと夜遅くの重い食事を避けましょう。</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>寝室</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>寝室を暗く、静かで、涼しく保ちましょう。</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>ベッドは睡眠と休息のためだけに使いましょう。</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>ホルモンと体内リズムのバランスを整えるホリスティックなライフスタイル</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>バランスとは、身体が自らを新しくするリズムです。</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>リズム</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>睡眠、食事、活動の時間を規則正しく保ちましょう。</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>朝の日光を浴びて体内時計を整えましょう。</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>健康的な脂肪、たんぱく質、野菜を十分にとり、砂糖とアルコールを控えましょう。</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>体重を安定させましょう。</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>ケア</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>定期的に体を動かし、慢性的なストレスを減らしましょう。</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>泌尿生殖器系の定期検診を受けましょう。</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>ライフスタイルの領域</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>低め</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>標準</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>理想的</translation>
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
        <translation>中央</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>ログイン情報を保存</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>接続は不要ですか？</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>オフラインで作業</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>アカウントをお持ちでないですか？</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>新規登録</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>ログイン ID</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>ログイン名とパスワードを入力してください。</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>ログイン ID またはパスワードが無効です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>パスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>古いバージョンの %1 ソフトウェアを使用しています。%1 を更新してください。</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>サーバーでログインできませんでした（エラー %1）。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>データソースを初期化できません。</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>サーバーへの接続中にエラーが発生しました。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>サーバーから読み取れない応答が返されました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>システムのキーリングが応答しませんでした：ログイン ID のみが記憶され、次回の起動時にはパスワードを入力する必要があります。</translation>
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
        <translation>手動スケール</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大値</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>News</source>
        <translation>ニュース</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>デバイスの調整</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>全体測定</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>ストレス測定</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>1 本指</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>データベース</translation>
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
        <translation>受信済み</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>オフライン測定をアップロード</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>録画した動画</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>トラッカー</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>デバッグ情報を表示…</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>マイアカウント</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>デバッグ情報を保存…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>ファイルを開く…</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1 ファイル (*.lvd);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>ファイル %1 を開けません。</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>測定を停止してください。</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>アップロード中は閉じられません。</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>デバッグ情報の保存</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip ファイル (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>デバッグ情報を保存しています</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>しばらくお待ちください。少し時間がかかる場合があります。</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>%1 の新しいバージョン（&lt;b&gt;%2&lt;/b&gt;）が利用可能です。今すぐダウンロードしてインストールしますか？</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>測定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>アカウント(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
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
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>影響区間と背景区間の開始点と終了点にラベルを置いてください。計算の結果、これらの区間の統計的な差が評価されます。ラベルを追加するにはマウスの右ボタンを使います。</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>ラベルの編集</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>ラベルを入力してください</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>偏差 S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>スチューデントの t 検定</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>マン・ホイットニーの U 検定</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>環境の活動レベル</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>相対単位</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>環境の種類</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>人への影響</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>環境の活動レベル、相対単位</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>低活動 / ジオパシックストレス</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>使用不可</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>著しく鈍らせ、エネルギーを吸い取る</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>低活動</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>瞑想</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>代謝を緩やかにし、心を落ち着かせる</translation>
    </message>
    <message>
        <source>25–40</source>
        <translation>25–40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>通常の活動</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>睡眠、エネルギーの回復、余暇</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>通常の機能的活動を維持する</translation>
    </message>
    <message>
        <source>40–55</source>
        <translation>40–55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>高活動</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>仕事、スポーツ活動</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>代謝の活性化</translation>
    </message>
    <message>
        <source>55–75</source>
        <translation>55–75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>過活動</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>過剰な活性化、急速な消耗</translation>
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
        <translation>ストレスレベルの無秩序な変化</translation>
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
        <translation>解析</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>クラウド</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>動画を再生</translation>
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
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>相対単位</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>面積の偏差</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>エントロピー</translation>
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
        <translation>時刻</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>個人の自己実現のレベル。</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>自信のある人は、自分にも誰にも自分の価値を証明する必要がありません。自分の価値を知り、落ち着いて行動します。</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>社会や身近な人々の環境の中で自分を実現し、示す必要があります。今は認められることが大切です。</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>とても不安定で、他人にどう見られているかを気にしています。&lt;br&gt;外からのあらゆる評価を強く受け止めます。</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>気分が落ち込んでいるか、疲れ切っていて、誰にどう思われても気にならない状態です。</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>社会の場で専門家やリーダーとして自分を示す必要があります。</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>あるいは、自分自身に何かを証明する必要があります。個人的な目標や基準がその人を突き動かしています。</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>社会的な自己認識の安定性、社会環境の快適さ。</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>リラックスしています。社会環境は快適で安全に感じられています。</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>同じくらい重要な複数の課題を抱え、それらを切り替えているため、いくらか快適さが損なわれています。</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>次のことに関連するストレスを感じています：&lt;br&gt;- 社会環境&lt;br&gt;- 身近な人との関係&lt;br&gt;- 自分の居場所がないこと</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>疲れていて、心理的・感情的に消耗している可能性があり、身の回りに気を配る力も意欲もありません。</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>活気のある友好的な外の雰囲気、仲間、共同の活動への欲求。</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>自分や大切な人のために心地よさをつくりたい欲求、一人になりたい欲求、または大切な人との身体的な触れ合い（ハグなど）への欲求。</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>状況のコントロール。</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>自分自身とも世界とも穏やかな関係にあります。状況はコントロールできています。</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>一度に多くの変化が人生に起きているか、可能な以上のことをコントロールしようとしています。</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>パニック状態にあります：&lt;br&gt;出来事がまったく制御できないように感じられます。</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>疲れていて、心理的・感情的に消耗している可能性があります。状況のコントロールはできません。</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>社会（職場や集団）の中で管理し、コントロールしたいという欲求。</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>家族や個人的な事柄の中で管理し、コントロールしたいという欲求。</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>感情の不安定さ。</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>感情的なつながりに満足し、支えられていると感じています。</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>性格が変わりやすいタイプであるか、最近の出来事のために感情がすばやく変化しています。</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>強いストレス、パニック、不安定な心理・感情状態にあり、感情を抑えるのが困難です。</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>疲れていて、気分が落ち込んでいる可能性があり、そのため感情を表すことができず、他人に支えや注目を求めることもありません。</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>思いやり、愛、共感に関わる分野で活動しているか、多くの人に多くの感情を注いでいます。</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>特定の身近な人がいて、その人たちにあらゆる感情を向け、温かい気持ちが返ってくることを期待しています。</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>コミュニケーションへの準備。</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>調和のとれた良い状態にあります。コミュニケーションに開かれています。</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>コミュニケーションの必要性と、その準備ができていないこととの間で葛藤を感じています。</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>コミュニケーションの必要性と引きこもりたい気持ちとの間で強い葛藤を感じているか、思いを口にすることが不可能に感じられています。</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>とても疲れていて、心理的・感情的に消耗している可能性があり、コミュニケーションの準備ができていません。</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>社会とのコミュニケーションの欲求：耳を傾けてもらい、公の場で自分を表現したい。</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>身近な人とだけコミュニケーションをとりたい欲求、またはその中の誰かに大切なことを伝えたい欲求。</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>意識と潜在意識のバランス。</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>調和のとれた穏やかな状態にあり、自分の直感を信頼しています。</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>危険を感じて不安になっているか、重要な決断が迫っています。</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>パニック発作を起こしやすい状態かもしれません。&lt;br&gt;漠然とした恐れが多くの力を奪っています。</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>特定の対象に不合理な恐れを抱いているか、疲れすぎていて内なる声に耳を傾けられません。</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>社会や仕事の課題に関する不確実な状況で、成り行きを予測し決断する必要性への集中。</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>個人的な目標に関する不確実な状況で、成り行きを予測し決断する必要性への集中。</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>知的集中のレベル。</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>知的集中を要する具体的な課題や活動があり、その集中を保つことができています。</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>生まれつき非常に変わりやすい性質であるか、注意がいくつかの課題に分散しています。</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>集中力が散漫で、ぼんやりした状態にあります。考えが次々と飛び移ります。</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>とても疲れていて、知的な活動に取り組むことができません。</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>仕事や社会的に重要な目的のために、課題に知的に集中する必要があります。</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>個人的な目的のために課題に知的に集中する必要があるか、その使命がその人を高揚させています。</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>精神力動のレベル</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>精神力動は安定しており、神経系は強固です。条件が変わっても状態を保ちます。</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>精神力動は不安定です。変動が大きく、神経系は弱い状態です。測定ごとに状態が大きく変わります。</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>精神力動は柔軟です。すばやく適応しますが、状態は周囲の状況に左右されます。</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>神経力学的特性</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>バランスのとれた状態にあります。慣れた課題ならどんなものでも容易に力を発揮でき、活発な活動にも集中を要する活動にも対応できます。</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>興奮過程の優位</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>過活動と強い情緒的興奮の状態にあります。立ち止まって休むことが困難です。</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>腰が軽く、すぐに行動を始められますが、始めたことを最後までやり遂げるのは難しいかもしれません。</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>抑制過程の優位</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>強い抑制状態にあります。どんな活動を始めるにも大きな努力が必要です。</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>高い集中力と勤勉さを伴う、座ってする活動を好む傾向があります。</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>%1 デバイスが見つかりません！</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>今すぐデバイスをコンピューターに接続してください。</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>キャリブレーションに失敗しました！</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>金属シリンダーの位置と、キャリブレーションワイヤーの両端の接触を確認して、もう一度お試しください。このメッセージが再度表示される場合は、販売店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>結果を準備しています</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>しばらくお待ちください。少し時間がかかる場合があります。</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>指を再計算しています</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>測定が完了しました。送信するには&lt;b&gt;解析&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>%1 秒お待ちください…</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>データの計算中にエラーが発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>指の画像が入ったフォルダーを選択してください</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;をデバイスのレンズに置き、スペースキーを押すか&lt;b&gt;測定&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>金属シリンダーインサートを取り外し、ガラス電極の周囲を換気してから、金属シリンダーインサートを元に戻してください。</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>次のサイクルは %n 秒後に開始します</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>画像なし</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>キャリブレーションが完了しました。</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>デバイスをリセットしました。</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>ファン（%1）</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>ファン</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>キャリブレーションデータが存在しないか古くなっています。キャリブレーションを行ってください。</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>メモを追加</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>デバイスの選択</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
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
        <translation>ラベルを追加</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;お待ちください。背景を評価しています。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>全体測定</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>&lt;b&gt;右手の親指 (1R)&lt;/b&gt; を電極に当ててください。&lt;br /&gt;&lt;br /&gt;その後、&lt;b&gt;測定&lt;/b&gt;ボタンを押してください。</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>自動クリーニング</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>クリーニング</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>楕円を上へ</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>解析</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>ストレス測定</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>&lt;b&gt;右手の親指&lt;/b&gt;をデバイスのレンズに置き、スペースキーを押すか&lt;b&gt;測定&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>1 本指測定</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>測定する指を選択してください</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>指をデバイスのレンズに置き、スペースキーを押すか&lt;b&gt;測定&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>連続測定</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>金属シリンダーをデバイスのレンズ窓に差し込み、&lt;b&gt;開始&lt;/b&gt;をクリックしてください。キャリブレーションの前に、乾いた布でガラス面を清掃してください。</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>画像のプレビュー</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>オフラインモードでは計算と可視化を利用できません。Varnik 測定をオフラインで行い、%1 ソフトウェアにログインして結果を表示してください。</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>測定を停止しますか？</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>ラベルを入力してください</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>エネルギー（補正）</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>物をデバイスのレンズに置き、スペースキーを押すか&lt;b&gt;測定&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>現在の指を変更して再計算しますか？</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>指の画像を削除しますか？</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>カメラなしでプログラムを試すには、デバイスの選択（Ctrl+D）でデバイスの種類「Emulator」を選んでください。</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>デバイスを選択…</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>測定をキャンセルしますか？これまでに取得した内容はすべて失われます。</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>解析には少なくとも %n 枚の画像が必要です。これまでに %1 枚撮影しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>全体測定</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>ストレス測定</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>1 本指測定</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>新しい測定</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>オフラインモード</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. 人または環境の名前を入力してください：</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>既存のユーザーの名前、生年月日、性別を、アカウントに表示されているとおりに正確に入力してください。新しいユーザーの情報を「オフラインで作業」の欄に入力した場合、次回のログイン時に新しいプロフィールが自動的に作成されます。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>テキストを入力してください…</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女性</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. 測定の種類を選択してください：</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>旧データをインポート</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>追加情報</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>生年月日をすべて入力してください</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>測定を保存しました。結果を表示するには、ソフトウェアにログインして&lt;b&gt;アップロード&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>測定を停止してください。</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>すべての画像を保存</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>画像 %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（パラメーター）</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（指）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>（統計）</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>画像を保存するフォルダーを選択してください</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Very low</source>
        <translation>非常に低</translation>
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
        <translation>非常に高</translation>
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
        <translation>心血管系</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心臓</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>結腸 – 下行</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>結腸 – S 状</translation>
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
        <translation>結腸 – 上行</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>結腸 – 横行</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指腸</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>回腸</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>空腸</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>膵臓</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臓</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>胆嚢</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>下垂体</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲状腺</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>副腎</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊椎 – 頸部</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊椎 – 胸部</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊椎 – 腰部</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>仙骨</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盤領域</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖器系</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>腎臓</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>耳、鼻、上顎洞</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>喉、喉頭、気管</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>虫垂</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>大脳領域（血管）</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸器系</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠動脈</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>胸部領域</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果体</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>視床下部</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神経系</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾臓</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>右目</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>左目</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>顎、歯</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>大脳領域（皮質）</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>腹部領域</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>目</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>前立腺</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>泌尿生殖器系（左）</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>泌尿生殖器系（右）</translation>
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
        <translation>呼吸器系（左）</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>呼吸器系（右）</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>胸部領域（左）</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>胸部領域（右）</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>頭部</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>内分泌系</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>筋骨格系</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>消化器系</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>心の陰</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>肺の陰</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>肝の陰</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>脾の陰</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>腎の陰</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>心包の陰</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>小腸の陽</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>大腸の陽</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>胆の陽</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>胃の陽</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>三焦の陽</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>膀胱の陽</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>ヴァータ</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>ピッタ</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>カパ</translation>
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
        <translation>中切歯（右上）</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>側切歯（右上）</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>犬歯（右上）</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>第一小臼歯（右上）</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>第二小臼歯（右上）</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>第一大臼歯（右上）</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>第二大臼歯（右上）</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>第三大臼歯（親知らず）</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>中切歯（左上）</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>側切歯（左上）</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>犬歯</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>第一小臼歯（左上）</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>第二小臼歯（左上）</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>第一大臼歯（左上）</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>第二大臼歯（左上）</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>切歯（左下、中切歯）</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>切歯（左下、側切歯）</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>犬歯（左下）</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>第一小臼歯（左下）</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>第二小臼歯（左下）</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>第一大臼歯（左下）</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>第二大臼歯（左下）</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>切歯（右下、中切歯）</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>側切歯（右下）</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>犬歯（右下）</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>第一小臼歯（右下）</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>第二小臼歯（右下）</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>第一大臼歯（右下）</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>第二大臼歯（右下）</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸器系</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>心の陰</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- blood circulation&lt;br /&gt;- heart rhythm&lt;br /&gt;- consciousness and sleep&lt;br /&gt;Highest activity: 11-13 h&lt;br /&gt;Lowest activity: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the seat of the mind. Imbalance shows as palpitations, chest tightness, poor sleep, restlessness and excitability, or as sadness and a lack of joy. In balance it gives warmth, clear thinking and calm joy in contact with other people.&lt;br /&gt;</source>
        <translation>五行：火&lt;br /&gt;司るもの：&lt;br /&gt;- 血液循環&lt;br /&gt;- 心拍リズム&lt;br /&gt;- 意識と睡眠&lt;br /&gt;最も活発な時間帯：11～13 時&lt;br /&gt;最も不活発な時間帯：23～1 時&lt;br /&gt;&lt;!-- sep --&gt;心経は血と血管を司り、神（心）の宿る場所です。不均衡は動悸、胸の締めつけ感、不眠、落ち着きのなさや興奮しやすさ、あるいは悲しみや喜びの欠如として現れます。バランスが取れていると、温かさ、明晰な思考、人との交流における穏やかな喜びをもたらします。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>肺の陰</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>五行：金&lt;br /&gt;司るもの：&lt;br /&gt;- 呼吸&lt;br /&gt;- 皮膚と体毛&lt;br /&gt;- 外からの影響に対する防御&lt;br /&gt;最も活発な時間帯：3～5 時&lt;br /&gt;最も不活発な時間帯：15～17 時&lt;br /&gt;&lt;!-- sep --&gt;肺経は呼吸と空気から取り入れるエネルギーを司り、皮膚に防御のエネルギーを行き渡らせます。不均衡は咳、息切れ、風邪をひきやすいこと、肌の乾燥、悲嘆、引きこもりとして現れます。バランスが取れていると、深い呼吸、良好な抵抗力、手放す力をもたらします。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>肝の陰</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>五行：木&lt;br /&gt;司るもの：&lt;br /&gt;- 血の貯蔵&lt;br /&gt;- エネルギーの円滑な流れ&lt;br /&gt;- 腱と目&lt;br /&gt;最も活発な時間帯：1～3 時&lt;br /&gt;最も不活発な時間帯：13～15 時&lt;br /&gt;&lt;!-- sep --&gt;肝経は全身のエネルギーの流れを保ち、安静時に血を蓄えます。不均衡はいらだちや怒り、頭痛、筋肉の緊張、目の疲れ、不規則な消化として現れます。バランスが取れていると、柔軟性、実行される計画、安定した気分をもたらします。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>脾の陰</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>五行：土&lt;br /&gt;司るもの：&lt;br /&gt;- 消化と吸収&lt;br /&gt;- 筋肉と四肢&lt;br /&gt;- 血を血管内にとどめること&lt;br /&gt;最も活発な時間帯：9～11 時&lt;br /&gt;最も不活発な時間帯：21～23 時&lt;br /&gt;&lt;!-- sep --&gt;脾経は食べ物をエネルギーと血に変え、全身に運びます。不均衡は腹部の張り、食後の疲れ、手足の重さ、あざのできやすさ、堂々巡りする心配として現れます。バランスが取れていると、良好な食欲、引き締まった筋肉、明晰で集中した心をもたらします。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>腎の陰</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>五行：水&lt;br /&gt;司るもの：&lt;br /&gt;- 水分のバランス&lt;br /&gt;- 骨、歯、聴覚&lt;br /&gt;- 成長と生殖&lt;br /&gt;最も活発な時間帯：17～19 時&lt;br /&gt;最も不活発な時間帯：5～7 時&lt;br /&gt;&lt;!-- sep --&gt;腎経は、他のすべての臓器が頼る生まれつきのエネルギーの蓄えを保ちます。不均衡は腰と膝の弱さ、足の冷え、耳鳴り、頻尿、恐れとして現れます。バランスが取れていると、持久力、意志の力、老年まで続く強さをもたらします。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>心包の陰</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>五行：火&lt;br /&gt;司るもの：&lt;br /&gt;- 心臓の保護&lt;br /&gt;- 循環&lt;br /&gt;- 感情的な関係&lt;br /&gt;最も活発な時間帯：19～21 時&lt;br /&gt;最も不活発な時間帯：7～9 時&lt;br /&gt;&lt;!-- sep --&gt;心包経は外と内からの衝撃から心臓を守り、他者との親密さを司ります。不均衡は胸の圧迫感、ストレス時の動悸、傷ついた感情、心を開くことの難しさとして現れます。バランスが取れていると、温かく信頼に満ちた関係と感情的な守りをもたらします。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>小腸の陽</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>五行：火&lt;br /&gt;司るもの：&lt;br /&gt;- 清と濁の分別&lt;br /&gt;- 食べ物の吸収&lt;br /&gt;- 判断の明晰さ&lt;br /&gt;最も活発な時間帯：13～15 時&lt;br /&gt;最も不活発な時間帯：1～3 時&lt;br /&gt;&lt;!-- sep --&gt;小腸経は、食べ物も印象も含め、身体が取り入れるものを選り分けます。不均衡は腹痛、吸収不良、肩と首の痛み、何が重要かを見分けることの難しさとして現れます。バランスが取れていると、健全な判断力と良好な消化をもたらします。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>大腸の陽</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>五行：金&lt;br /&gt;司るもの：&lt;br /&gt;- 排泄&lt;br /&gt;- 結腸での水分吸収&lt;br /&gt;- 手放すこと&lt;br /&gt;最も活発な時間帯：5～7 時&lt;br /&gt;最も不活発な時間帯：17～19 時&lt;br /&gt;&lt;!-- sep --&gt;大腸経は、身体にもう必要のないものを取り除きます。不均衡は便秘や下痢、皮膚の問題、歯痛、鼻づまり、過去への執着として現れます。バランスが取れていると、軽やかさと新しいものを受け入れる準備をもたらします。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>胆の陽</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>五行：木&lt;br /&gt;司るもの：&lt;br /&gt;- 胆汁の分泌&lt;br /&gt;- 決断&lt;br /&gt;- 身体の側面&lt;br /&gt;最も活発な時間帯：23～1 時&lt;br /&gt;最も不活発な時間帯：11～13 時&lt;br /&gt;&lt;!-- sep --&gt;胆経は肝を支え、決断する勇気を与えます。不均衡は口の苦み、脂肪の消化不良、こめかみの片頭痛、身体の側面に沿った痛み、優柔不断として現れます。バランスが取れていると、勇気と迅速で的確な決断をもたらします。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>胃の陽</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>五行：土&lt;br /&gt;司るもの：&lt;br /&gt;- 食べ物の受け入れと熟成&lt;br /&gt;- 食欲&lt;br /&gt;- 食べ物を下へ送ること&lt;br /&gt;最も活発な時間帯：7～9 時&lt;br /&gt;最も不活発な時間帯：19～21 時&lt;br /&gt;&lt;!-- sep --&gt;胃経は食べ物を受け入れ、脾のために準備します。不均衡は胸やけ、吐き気、げっぷ、食欲の過多または不足、脚の前面の痛みとして現れます。バランスが取れていると、健康な食欲と十分に栄養が満たされた感覚をもたらします。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>三焦の陽</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>五行：火&lt;br /&gt;司るもの：&lt;br /&gt;- 体温&lt;br /&gt;- 水の通り道&lt;br /&gt;- 3 つの体腔の協調&lt;br /&gt;最も活発な時間帯：21～23 時&lt;br /&gt;最も不活発な時間帯：9～11 時&lt;br /&gt;&lt;!-- sep --&gt;三焦経は胸部、上腹部、下腹部を結び、その温かさと水分のバランスを保ちます。不均衡は身体の一部の冷えやほてり、むくみ、風邪をひきやすいこと、変化への適応の弱さとして現れます。バランスが取れていると、均一な体温と優れた適応力をもたらします。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>膀胱の陽</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>五行：水&lt;br /&gt;司るもの：&lt;br /&gt;- 尿の貯留と排出&lt;br /&gt;- 背中と脊椎&lt;br /&gt;- 神経系&lt;br /&gt;最も活発な時間帯：15～17 時&lt;br /&gt;最も不活発な時間帯：3～5 時&lt;br /&gt;&lt;!-- sep --&gt;膀胱経は背中全体に沿って走り、すべての臓器のツボに触れています。不均衡は背中の痛み、首のこわばり、頻尿や排尿痛、緊張、怖がりとして現れます。バランスが取れていると、リラックスした背中、安定した神経、レジリエンスをもたらします。&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>ページ設定</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>共通</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>書式</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>ページサイズ</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>余白</translation>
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
        <translation>ページ番号</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>ページ番号を表示</translation>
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
        <translation>中央</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>ヘッダーとフッター</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>ヘッダー</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>フッター</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1×%2 mm（%3×%4 インチ）</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 インチ</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>画像を選択</translation>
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
        <translation>指</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>エネルギー測定の解析</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（パラメーター）</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>（エネルギー測定の解析）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（指）</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>歯</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>エニアグラム</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>臓器とシステム</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>指とセクター</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>少なくとも 1 つのオプションをオンにしてください</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>臓器とシステム</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>指とセクター</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>画像をグレーに変換できません。</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>読み込む画像がありません。</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>画像を読み込めません：形式またはサイズを認識できません。</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>画像のサイズは %1 x %2 ピクセルとされています。%3 x %3 より大きい画像は読み込みません。</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>%1 x %2 ピクセルの画像は読み込みません：それまでに読み込んだ画像と合わせると、1 つのファイルの画像がデコード後に使用できる %3 MiB を超えてしまいます。</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>画像をデコードできません：%1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>画像ファイルを開けません：%1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>書き込む画像がありません。</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>画像を読み込みません：データがヘッダーに示された %1 x %2 ピクセルのサイズと一致しません。</translation>
    </message>
</context>
<context>
    <name>PlotNavigator</name>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X 軸のスケールを拡大</translation>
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
        <translation>X 軸のスケールを縮小</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y 軸のスケールを拡大</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y 軸のスケールを縮小</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>先頭へ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>末尾へ</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>一覧は空です</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;全般&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;ファイル名&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;作成日時&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;更新日時&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;ユーザー情報&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;名前&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;性別&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女性</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;生年月日&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;メモを追加&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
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
        <translation>ディスクの空き容量が不足しています</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 にはさらに空き容量が必要です。古いファイルや不要なファイルを削除して、ディスクの空き容量を増やしてください。

空き容量 %2（%3）</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel ファイル (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV にエクスポート</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 を書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>バイト</translation>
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
        <translation>エラー</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>「%1」を開けませんでした</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
</context>
<context>
    <name>QVReport</name>
    <message>
        <source>List empty</source>
        <translation>一覧は空です</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>選択…</translation>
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
        <translation>その他…</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>デバイスが接続されました</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>デバイスが切断されました</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>ホストに接続しています</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>リモート接続が確立されました</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>リモート接続が閉じられました</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>接続エラー：%1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>バイトを読み取り中… %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>バイトを書き込み中… %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>画像処理パラメーターを設定…</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>この測定はウェブサービス上に見つかりませんでした。</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>この測定はまだ計算されていません。</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>ウェブサービスでこの測定を計算できませんでした。</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>ウェブサービスでこの測定を計算できませんでした：%1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>この測定はまだ計算されていないか、ウェブサービスが混み合っています。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>ウェブサービスがダウンロードを拒否しました。もう一度ログインしてください。</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>ウェブサービスからこの測定を送信できませんでした（エラー %1）。</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>ウェブサービスから時間内に応答がありませんでした。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>ウェブサービスに接続できませんでした。インターネット接続を確認してください。</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_jp.html</translation>
    </message>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_jp.html</translation>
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
        <translation>画像のサイズ変更</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>画像の幅</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>画像の高さ</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>縦横比を保持</translation>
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
        <translation>サーバー上に測定を作成できません。管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>ログイン ID またはパスワードが無効です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>パスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>サーバーが測定の作成を拒否しました（エラー %1）。</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>サーバーへの接続中にエラーが発生しました。
インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>サーバーが指の画像を受け付けませんでした（エラー %1）。</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>1 秒ごと</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>2 秒ごと</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>3 秒ごと</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>4 秒ごと</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>5 秒ごと</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>10 秒ごと</translation>
    </message>
    <message>
        <source>Every 20 seconds</source>
        <translation>20 秒ごと</translation>
    </message>
    <message>
        <source>Every 30 seconds</source>
        <translation>30 秒ごと</translation>
    </message>
    <message>
        <source>Every 60 seconds</source>
        <translation>60 秒ごと</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>ダイナミクス</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>指の画像をディスクに保存できませんでした：%1
画像はメモリーに保持され、次の画像と一緒に保存されます。ディスクの空き容量を増やしてください。</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>%n 秒の準備時間が終わる前に実行が終了しました：何も記録されなかったため、何も保存されていません。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>起動できませんでした</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>シグナル %1 で終了しました</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>終了コード %1 で終了しました</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>デバイスの選択</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>一覧から選択：</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>デバイスの種類</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>選択したデバイス：
%1（%2）</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>適切なデバイスを選択してください</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>フォルダー名を入力してください</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>有効なフォルダーを選択してください</translation>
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
        <translation>テーマ</translation>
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
        <translation>大きいツールバーアイコン</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神経中枢</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>カラー表示</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>シンプル表示</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>プロット</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>プロットのパラメーター</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>目盛り</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>秒を表示</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>点を表示</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>メインタブ</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>比較タブ</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>ラベルの色</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>選択時の色</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>colour theme</comment>
        <translation>ダーク</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>画像を共有</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Please enter email address</source>
        <translation>メールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>受信者のメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>メールアドレスが無効です。</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>共有中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>メッセージを送信しました。</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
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
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>フォントの色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>フォントを選択</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>小型エディター</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>チャクラ音楽</translation>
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
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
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
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>ラベルの編集</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>すべて印刷</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>選択範囲を保存</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>選択範囲を新しいファイルに保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>選択範囲を印刷</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>選択したサンプルで、その取得元の測定を置き換えることはできません。別のファイルを選択してください。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>選択範囲を切り取りますか？</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>ファイルが変更されています。
変更を保存しますか？</translation>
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
        <translation>身体周期</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>感情周期</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>知性周期</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>期間：</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>自動スケール</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>ストレス</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>バイオリズム</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>デバイスの調整</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>更新プログラム %1 を起動できませんでした：%2。Lumivex はそのまま動作を続けます。</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>未アップロード</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>アップロード済み</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>アップロード中…</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>オフライン測定</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>ファイル %1 の読み込み中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>ログイン ID またはパスワードが無効です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>パスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>測定データに誤りがあるため計算できません。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>サーバーへの接続中にエラーが発生しました。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>測定を削除しますか？</translation>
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
        <translation>全体測定</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>1 本指</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>ストレス測定</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>緊張モード</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>ダイナミクス</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>解析</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>エネルギー測定の解析</translation>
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
        <translation>全体</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Invalid video file name, frame rate or frame size</source>
        <translation>動画のファイル名、フレームレート、またはフレームサイズが無効です</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>動画ファイル %1 を準備できませんでした</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>%1 は読み込み可能な動画ではありません</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>ファイル総数 100 / サイズ 400Mb / 空き容量 10Gb</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>フレームをエクスポート</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>フレームをエクスポートしています。しばらくお待ちください</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>ファイル総数：&lt;b&gt;%1&lt;/b&gt;（&lt;b&gt;%2&lt;/b&gt;）</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>空き容量：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>動画を保存するフォルダーを選択してください</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>次の動画は保存されませんでした（同じ名前のファイルがすでに存在する可能性があります）：
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>ファイル「%1」のフレームのエクスポート中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>ファイルを削除しますか？</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>次の動画を削除できませんでした：
%1</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1 ファイル (*.lvd);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>測定を別の名前で保存</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>指の表示</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>セクターを表示</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>輪郭を表示</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>楕円の寸法</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>内円の半径</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面積（補正）</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>エネルギー（補正）、×10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均発光強度</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部ノイズ</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>内部ノイズ、%</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内側輪郭の長さ</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内側輪郭の半径</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外側輪郭の長さ</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外側輪郭の半径</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>エントロピー係数</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形状係数</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>スペクトルパラメーター</translation>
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
        <translation>ピーク強度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>スペクトル幅：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>ヒストグラムの位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>ピクセル数：</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黒レベル</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>放電エネルギー</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>出力レベル</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>進み</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>メイン</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>スペクトル</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>等値線</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>すべてのセクター</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>指</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>指の画像を保存</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;面積&lt;/b&gt; – 被験者が発生させた光量子の量（コンピューター単位：ピクセル）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;面積（補正）&lt;/b&gt; – LUMIVEX グラムの発光面積と、キャリブレーションシリンダーの発光面積との比（セクターまたは画像全体）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;正規化面積&lt;/b&gt; – LUMIVEX グラムの面積と内側の楕円の面積との比。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;強度&lt;/b&gt; – 光放射の平均エネルギー（コンピューター単位）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;内部ノイズ&lt;/b&gt; – LUMIVEX グラムの内側輪郭内の光の量。生体の活動の特徴を示します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;エネルギー&lt;/b&gt; – 光のエネルギー（10&lt;sup&gt;-2&lt;/sup&gt; ジュール）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;エネルギー（補正）&lt;/b&gt; – セクターの角度の大きさに合わせて補正したエネルギー。</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC（エントロピー係数）&lt;/b&gt; – LUMIVEX グラムの外側輪郭と内側輪郭との比。</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;FC（形状係数）&lt;/b&gt; – 次の式で計算されます：FC = aL&lt;sup&gt;2&lt;/sup&gt;/S。ここで L は LUMIVEX グラムの外側輪郭の長さ、S は LUMIVEX グラムの面積です。</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>セクターまたは画像全体について計算したパラメーターの基準値。</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>エネルギー（補正）</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>非常に低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最適</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>やや高</translation>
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
        <translation>ログの表示</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>検索語を入力…</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>前方へ検索</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>後方へ検索</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>単語単位</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>The log file %1 could not be emptied.</source>
        <translation>ログファイル %1 を空にできませんでした。</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>プログラムのウィンドウ（プログラムと同じ場所にあるモジュール %1）を読み込めませんでした：%2</translation>
    </message>
</context>
<context>
    <name>XlsxWriterLibrary</name>
    <message>
        <source>XLSX tables</source>
        <translation>XLSX 表</translation>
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
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>ファンオン</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>ファンのタイムアウト</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
</context>
<context>
    <name>ZovLumivex</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>黒レベル [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>ゲイン [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>放電エネルギー [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>周波数、x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>出力レベル [0..100]</translation>
    </message>
</context>
<context>
    <name>ZovLumivex3</name>
    <message>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>デバイスの種類</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>出力レベル</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>進み</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黒レベル</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>ケーブル</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>ファンオン</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>ファンのタイムアウト</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>左カット</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>人を追加</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女性</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>メモを追加</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>人を編集</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>生年月日をすべて（日、月、年）入力するか、空欄のままにしてください</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>生年月日に未来の日付は指定できません</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>名前は最大 %1 文字までです</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>メモは最大 %1 文字までです</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>ラベルを削除しますか？</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>ジュール</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>ラベルの編集</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>%1と%2が同じ力で正しい位置に押し当てられているか確認してください。画像の大きさの差が大きすぎます。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>%1手の指が電極に正しい圧力と位置で当てられているか確認してください。親指の内接楕円は、他の指より小さくならないようにしてください。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>%1手の人差し指、中指、薬指が電極に正しい圧力と位置で当てられているか確認してください。内接楕円の大きさはほぼ同じになるはずです。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>%1手の指が電極に正しい圧力と位置で当てられているか確認してください。小指の内接楕円は、他の指より大きくならないようにしてください。</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>左右</translation>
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
        <translation>%1手の指の青い線の垂直位置を確認してください。</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>指の発光の一部が切れています！%1手の指を画像枠の中心に近づけてください。</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>両方の指が正しい位置にあるか確認してください。画像の大きさの差が大きすぎます。</translation>
    </message>
</context>
</TS>
