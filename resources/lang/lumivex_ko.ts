<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>레이블을 입력하십시오</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> 시간</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> 분</translation>
    </message>
    <message>
        <source> second</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>레이블 편집</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>이름을 입력하십시오</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Energy L</source>
        <translation>에너지 왼쪽</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>에너지 오른쪽</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>형태 인자 왼쪽</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>형태 인자 오른쪽</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>스트레스</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>왼쪽 에너지 우세</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>오른쪽 에너지 우세</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>회복탄력성</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>에너지 예비력</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>교감/부교감 균형</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>왼쪽 불균형 장기 수</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>오른쪽 불균형 장기 수</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>약간 낮음</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>최적</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>약간 높음</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>최적</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>약간 높음</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>매우 높음</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>과도함</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>보통</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>최적</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>매우 낮음</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>약간 낮음</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>최적</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>약간 낮음</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>보통</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>정상</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>약간 낮음</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>최적</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>약간 높음</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>높음</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>디버그 정보 표시</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>일</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>월</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>년</translation>
    </message>
</context>
<context>
    <name>AreaStatistics</name>
    <message>
        <source>Begin</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>End</source>
        <translation>끝</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>에너지 보기 세부 정보</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>평균 발광 강도</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>각 에너지 보기 이미지 위에 마우스를 올려 볼 장기 또는 시스템을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1, 컬러 이미지</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1, 흑백 이미지</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>왼쪽 보기</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>정면 보기</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>오른쪽 보기</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>정면</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>에너지장</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>균형 보기 표시</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>이전 – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>이후 – %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>각 차크라 위에 마우스를 올리면 설명이 표시됩니다</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>에너지장 저장</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(에너지장)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(차크라)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>에너지장 비교</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>모든 시스템</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>신체 주기</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>감정 주기</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>지성 주기</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>바이오리듬</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>표시 기간:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>~</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>일</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Insert</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>스크립트 편집기</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>매개변수 검색...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>모두 실행</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>손가락 이미지 내보내기</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>문서가 수정되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>스크립트 열기</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>스크립트 (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>스크립트 저장</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>스크립트가 중지되었습니다. 실행 시간이 %1초를 초과했습니다.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>%1번째 줄에서 처리되지 않은 예외: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 결과&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>그림을 저장할 폴더를 선택하십시오</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>그림을 쓸 수 없습니다:
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[출력 %n개 단락 생략됨]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>스크립트 엔진을 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>처리되지 않은 예외: %1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>스크립트가 중지되었습니다.</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>스크립트가 종료되었습니다. 스크립트 엔진이 사용할 수 있는 %1MiB보다 많은 메모리가 필요했습니다(설정 “calcscript/memoryLimit”).</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>스크립트 엔진 오류: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>그림 창 %n개를 열지 않았습니다. 한 번 실행할 때 최대 %1개까지 열 수 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>스크립트 엔진이 스크립트와 함께 종료되었습니다. 이전 실행에서 보관한 내용은 사라졌습니다.</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>보정에 실패했습니다. 보정 케이블의 연결을 확인한 후 다시 시도하십시오. 문제가 계속되면 현지 대리점에 문의하십시오.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>장치를 보정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>데이터 계산 중 오류가 발생했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>티타늄 실린더의 위치가 잘못되었습니다.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>장치가 연결되지 않음</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>타원 크기</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>내부 원 반지름</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>정규화 면적</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>평균 발광 강도</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>내부 노이즈</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>내부 노이즈, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>내부 윤곽선 길이</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>내부 윤곽선 반지름</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>외부 윤곽선 길이</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>외부 윤곽선 반지름</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>엔트로피 계수</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>형태 계수</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>최대 강도</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>최소 강도:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>평균 강도:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>최고 강도:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>스펙트럼 폭:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>히스토그램 위치</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>픽셀 수:</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>분석 영역 반지름</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>스펙트럼 매개변수</translation>
    </message>
    <message>
        <source>Capture settings</source>
        <translation>촬영 설정</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>타원 위치</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>섹터 표시</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>타원 위치 재설정</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>윤곽선 표시</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>공통</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>이미지 가져오기</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>장치 매개변수</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>동적</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>동영상 녹화</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>“%1”에 해당하는 카드가 없습니다.</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>선택한 레이블이 지정된 카드가 없습니다.</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>카드 목록</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>카드 추가</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>레이블로 필터링</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>측정 붙여넣기</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>검색어 입력...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>사용자 &lt;b&gt;%1&lt;/b&gt;을(를) 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>결론</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>성별</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>M</source>
        <translation>남</translation>
    </message>
    <message>
        <source>F</source>
        <translation>여</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>차크라 번호</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>차크라 이름</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>중추 이름</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>신체 차원의 투영</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>핵심어</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>원소</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>관장하는 감정</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>심리적 측면</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>신체적 측면</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>기능적 발현</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>차크라 작업의 효과</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>대체 색</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>정렬도</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>물라다라</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>신경계 중추 1</translation>
    </message>
    <message>
        <source>red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>항문과 생식기 사이의 척추 끝, 회음부</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>생명력, 힘, 지구력</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>흙</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>대지의 에너지</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>후각</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>생존 본능, 안정감, 현실에 발을 딛는 감각, 인내, 삶에 대한 신뢰</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>척추, 뼈, 다리와 발, 대장, 직장, 신장</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>몸에 생명 에너지를 공급하고 지구력, 면역력, 뼈의 강도, 노폐물 배출을 돕는다</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>안정감과 안전감을 강화하고 신체 지구력을 높이며 압박 속에서도 침착함을 유지하도록 돕는다</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>부신, 신장, 직장, 대장, 척추, 하지 및 골격 전체</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>두려움, 불안감, 기력 부족, 뿌리 뽑힌 듯한 느낌</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>탐욕, 고집, 물질에 대한 집착</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>스바디스타나</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>신경계 중추 2</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>배꼽 아래 4~6cm, 치골 높이</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>매력, 물질적 창의성</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>물</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>생명의 에너지</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>미각</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>감정, 감각성, 창의성, 삶의 기쁨, 변화와 즐거움을 받아들이는 능력</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>생식기관, 방광, 신장, 림프</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>체액, 생식, 성 에너지를 조절한다</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>감정과 창조적 충동으로 가는 길을 열고 매력을 높이며 죄책감 없이 삶을 즐기도록 돕는다</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>생식계, 방광, 신장, 림프계, 체액 균형</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>정서적 냉담, 죄책감, 욕구 상실</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>정서적 의존, 안절부절못함, 쾌락의 과잉</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>마니푸라</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>신경계 중추 3</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>배꼽 위 5~7cm, 태양신경총</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>의지, 끈기, 힘, 결단력</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>불</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>도덕</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>시각</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>의지력, 자존감, 개인의 힘, 야망, 자기 절제, 책임감</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>위, 간, 담낭, 췌장, 비장, 소장</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>소화와 대사를 관장하고 온몸에 에너지를 분배하며 체온을 일정하게 유지한다</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>자신감과 결단력을 길러 목표를 세우고 달성하는 일, 필요할 때 “아니요”라고 말하는 일, 기다리는 대신 행동하는 일을 쉽게 한다. 또한 소화, 안정된 체중, 그리고 다른 사람의 압력 속에서도 자신의 길을 지키게 하는 내면의 힘을 돕는다</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>위, 간, 담낭, 췌장, 비장, 소장 및 소화관 전체</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>낮은 자존감, 우유부단, 타인의 의견에 대한 의존</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>통제 욕구, 분노, 완벽주의, 과로</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>아나하타</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>신경계 중추 4</translation>
    </message>
    <message>
        <source>green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>흉부 중앙</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>사랑, 친절, 연민, 조화</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>공기</translation>
    </message>
    <message>
        <source>love</source>
        <translation>사랑</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>촉각 기관</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>사랑, 연민, 용서, 자신과 타인에 대한 수용, 정서적 균형</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>심장, 폐, 흉선, 순환계, 가슴, 팔과 손, 등 윗부분, 어깨</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>심장과 혈액 순환, 호흡, 면역 방어를 관장하고 하위 차크라와 상위 차크라를 연결하여 균형 있게 작동하게 한다</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>다른 사람에게 마음을 열고 오래된 상처를 용서하며 있는 그대로의 자신을 받아들이도록 돕는다. 관계는 더 따뜻하고 진실해지며 외로움과 질투는 힘을 잃고, 자신이 주변 세계의 일부라고 느끼게 된다. 신체 차원에서는 호흡을 편하게 하고 심장 박동을 진정시키며 면역계와 혈액 순환을 돕는다</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>외로움, 상처받는 것에 대한 두려움, 사랑을 받아들이지 못함</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>질투, 소유욕이 강한 사랑, 타인을 위한 자기희생</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>비슈다</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>신경계 중추 5</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>하늘색</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>목 아래쪽, 흉선</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>창의성, 조화, 침착함, 자아실현</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>에테르</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>창의성</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>청각</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>자기표현, 소통, 진실성, 창조적인 말, 경청하는 능력</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>목구멍, 갑상선, 성대, 목, 입, 귀</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>말과 청각, 갑상선과 대사 속도, 상기도, 생각과 감정을 표현하는 능력을 관장한다</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>목소리를 자유롭게 하여 자신의 진실을 차분하게 말하고 다른 사람에게 들리고 이해받도록 돕는다</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>갑상선과 부갑상선, 목구멍, 후두, 목, 귀, 상기도</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>수줍음, 말하기의 어려움, 평가에 대한 두려움</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>수다스러움, 오만함, 남의 말을 듣지 않음</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>아즈나</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>신경계 중추 6</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>뇌의 중심, 송과선</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>지혜, 의지</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>빛</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>마음, 직관</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>직관</translation>
    </message>
    <message>
        <source>intuition, imagination, insight, clarity of thought, memory, concentration and wisdom</source>
        <translation>직관, 상상력, 통찰력, 명료한 사고, 기억, 집중력, 지혜</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>뇌, 눈, 뇌하수체와 송과선, 신경계</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>사고, 기억과 집중, 시각, 그리고 뇌하수체를 통한 호르몬 조절을 관장한다. 사건들 사이의 연관성을 보고 그 흐름을 예견하며 제때 결정을 내릴 수 있게 한다</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>주의력과 기억력을 높이고 직관과 상상력을 키우며 상황을 전체로 보도록 돕는다. 생각은 더 명료해지고 잠은 더 깊어지며 결정을 내릴 때 망설임이 줄어든다</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>뇌, 눈, 코, 뇌하수체와 송과선, 호르몬계, 수면과 각성의 중추 조절</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>혼란, 기억력 저하, 상상력 부족</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>공상 속에서 살기, 두통, 지나친 생각</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>사하스라라</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>신경계 중추 7</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>정수리, 머리 꼭대기</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>우주적 지각, 초의식, 합일</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>의지, 의식, 창의성</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>집단 정신</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>영성, 합일감, 높은 의식, 내면의 평화, 삶의 의미</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>대뇌 피질, 중추신경계, 송과선, 피부</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>사람을 전체와 연결하고 의미와 목적 의식을 부여하며, 송과선을 통해 신체 리듬을 조절하고 다른 모든 중추와 신경계의 작용을 조율한다</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>내면의 평화와 더 큰 무언가의 일부라는 느낌을 가져다준다. 자신이 하는 일에서 의미를 찾고 걱정에 사로잡히지 않게 되며, 다른 모든 차크라의 에너지가 모여 성장과 창조로 향한다</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>대뇌 피질, 중추 및 말초신경계, 송과선, 피부, 수면과 활동의 일주기 리듬, 신체 전체의 협응</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>무감동, 의미 상실, 고립</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>일상생활로부터의 이탈, 영적 교만</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>자율신경계의 중추</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>관장하는 장기와 시스템:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>심리적 측면:</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>심신의학적 접근</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>Lumivex 소프트웨어는 신체의 에너지를 척추를 따라 배치된 일곱 개의 중추, 즉 아유르베다 의학의 차크라 형태로 보여 줍니다. 차크라 섹터는 장기와 시스템에 사용되는 손가락 섹터와 다릅니다. 각 차크라는 아유르베다 전통이 해당 차크라에 배정하는 여러 손가락의 섹터를 모은 것입니다.</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>중추의 크기는 해당 섹터의 에너지를 나타냅니다. 중추의 균형은 왼손과 오른손의 차이입니다. 한쪽으로 치우친 중추는 그쪽 손에서 더 많은 에너지를 받습니다.</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>축 주위의 구간은 중추가 기준에서 얼마나 벗어났는지를 보여 줍니다. 회색 또는 녹색 구간 안에서는 편차가 정상이고, 노란색 구간에서는 보통이며, 빨간색 구간에서는 큽니다.</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>그림의 왼쪽으로 치우치면 내향성, 즉 중추의 에너지가 안으로 향함을 나타내고, 오른쪽으로 치우치면 외향성, 즉 에너지가 밖으로 표현됨을 나타냅니다. 두 극단은 아래에 차크라별로 설명되어 있습니다.</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>차크라 %1 (%2)</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>극단적 내향성:</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>극단적 외향성:</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>오류: 피치 시프터를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>오류: 읽기용 입력 스트림에 접근할 수 없습니다</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>입력 파일이 지원되지 않는 인코딩을 사용합니다.</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>오류: 사운드 샘플이 4분보다 깁니다.</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>오류: 파일 &quot;%1&quot;에 소리가 없습니다.</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>오류: 출력 파일 스트림에 접근할 수 없습니다.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>오류: 파일 &quot;%1&quot;을(를) 쓰기용으로 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>오류: 파일 &quot;%1&quot;을(를) 읽기용으로 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>WAV 파일에 쓰는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
8비트 또는 16비트 샘플의 WAV 파일만 지원됩니다. %1비트 샘플 형식의 WAV 파일은 열 수 없습니다. </translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>입력 파일이 손상되었거나 WAV 파일이 아닙니다</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>오류: WavInFile::read(char*, int)는 8비트 샘플에서만 작동합니다.</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>오류: WavOutFile::write(const char*, int)는 8비트 샘플만 받습니다.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>정렬도</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>비대칭</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>정렬도</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>평균 에너지</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>신경 중추 정보</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>차크라 정보</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>정렬도</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>타인을 향함</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>사회생활</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>외향적</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>가정</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>자신을 향함</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>내면의 감정</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>내향적</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>차크라의 역학</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>차크라 비대칭 %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>정면</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>연속된 세 번의 측정을 비교하면 심리·정서 상태 분석과 함께 추가 정보를 얻을 수 있습니다.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>비교에서 제거하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>생성 시각(길이)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Very low</source>
        <translation>매우 낮음</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>최적</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>매우 높음</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>플롯</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>차트</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>클라우드</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>신경역학적 특성</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>생활 방식</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>에너지장</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>에니어그램</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>에너지 다이어그램</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>면적 다이어그램</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>그래프</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>신경역학</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>컬러 보기</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>신경 중추</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>왼쪽 에너지</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>정면 에너지</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>오른쪽 에너지</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>차크라 정렬도</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>신경 중추 정렬도</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>비교 %1 – 플롯</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>비교 %1 – 차트</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>비교 %1 – 클라우드</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>비교 %1 – 통계</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>비교 %1</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>에너지장 비교</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>다이어그램 비교</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>균형 %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>에너지장 비교</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>매개변수 비교</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>불러오는 중... (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>에너지 예비력</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>이 메시지를 다시 표시하지 않음</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>인쇄 미리 보기</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>파일에 측정이 없습니다.</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>파일에 측정 정보가 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>파일의 그림 %n개를 읽을 수 없습니다:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>외 %n개.</numerusform>
        </translation>
    </message>
    <message>
        <source>M</source>
        <translation>남</translation>
    </message>
    <message>
        <source>F</source>
        <translation>여</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>에너지장</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>정면</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>생활 방식</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>에니어그램</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>에너지 편차</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>척추뼈</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>치아</translation>
    </message>
    <message>
        <source>#%1 %2</source>
        <translation>%1번 %2</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>음양</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>음</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>양</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>장기와 시스템</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>장기</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>손가락과 섹터</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>섹터</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>파일 크기가 %1바이트입니다. %2바이트보다 큰 파일은 열지 않습니다(data/maxFileSize).</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>일</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>월</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>년</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>날짜 필터</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Device config</source>
        <translation>장치 구성</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>등치선</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>품질 검사</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>필터링되지 않은 이미지</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>윤곽선 표시</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>이미지 중심 표시</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>이미지 중심 (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>타원 크기</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>내부 원 반지름</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>정규화 면적</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>평균 발광 강도</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>내부 윤곽선 길이</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>내부 윤곽선 반지름</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>외부 윤곽선 길이</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>외부 윤곽선 반지름</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>엔트로피 계수</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>형태 계수</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>위쪽 섹터 에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>아래쪽 섹터 에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>왼쪽 섹터 에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>오른쪽 섹터 에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>위/아래 차이, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>왼쪽/오른쪽 차이, %</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>스펙트럼 매개변수</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>최대 강도</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>최소 강도:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>평균 강도:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>최고 강도:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>스펙트럼 폭:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>히스토그램 위치</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>픽셀 수:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>필터링된 스펙트럼 표시</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>내부 타원</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>에너지 균형</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>충전 제어</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>연결하는 중... 잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>노이즈 필터</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>수준</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>이미지 가져오기</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>매개변수 읽기</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>연속 측정</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>이미지 수</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>장치 매개변수</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>장치가 연결되지 않음</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>진행 중...</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>이미지 없음</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>금속 실린더 삽입물을 꺼내고 유리 전극 주변을 환기한 다음 금속 실린더 삽입물을 다시 끼우십시오.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>%n초 후에 다음 주기가 시작됩니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>통과</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>내부 반지름이 잘못되었습니다: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>이미지 위쪽과 아래쪽의 에너지 균형이 잘못되었습니다 %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>이미지 왼쪽과 오른쪽의 에너지 균형이 잘못되었습니다 %1% (%2/%3)</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>새 값이 설정되었습니다: %1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>매개변수가 없습니다</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>품질 검사를 통과했습니다.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>품질 검사를 중지하십시오.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>장치 정보를 불러오는 중...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>데이터를 불러오는 중 오류 발생</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>사용 시작일</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>마지막 촬영 날짜</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>마지막 보정 날짜</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>총 측정 횟수</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>총 촬영 횟수</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>변경 내용 적용</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>이름을 입력하십시오</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>같은 이름의 사전 설정이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>사전 설정을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>오른쪽 눈</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>오른쪽 귀, 코, 상악동</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>턱, 오른쪽 치아</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>갑상선, 목구멍, 후두, 기관</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>턱, 왼쪽 치아</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>왼쪽 귀, 코, 상악동</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>왼쪽 눈</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>대뇌 영역(피질)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>척추 – 경추부</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>척추 – 흉추부</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>척추 – 요추부</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>천골, 전립선</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>천골</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>미골, 소골반 영역, 전립선</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>미골, 소골반 영역</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>맹장</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>충수</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>상행결장</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>횡행결장</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>흉부 영역, 호흡기계</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>면역계</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>담낭</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>간</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>오른쪽 신장</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>심혈관계</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>대뇌 영역(혈관)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>뇌하수체</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>갑상선</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>췌장</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>부신</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>비뇨생식계</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>비장</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>신경계</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>시상하부</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>송과선</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>십이지장</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>회장</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>호흡기계</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>유선, 호흡기계</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>심장</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>관상동맥</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>하행결장</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>S상결장</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>직장, 전립선</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>직장</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>왼쪽 신장</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>복부 영역</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>심장 왼쪽 부분</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>공장</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>심장 오른쪽 부분</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>레이블 표시</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>제목 표시</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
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
        <translation>이름</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>관련 원소</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>관장하는 것</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>관련 장기</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>불균형의 특징은 다음과 같을 수 있습니다</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>균형을 위해 아유르베다가 권하는 것</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>에너지 편차</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>바타</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>공기와 에테르(공간)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>호흡, 순환, 신경 자극을 포함한 움직임</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>결장, 뇌, 허벅지, 뼈, 신장, 방광, 췌장</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>불안, 건조한 피부, 변비, 뒤척이는 잠</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>따뜻하고 촉촉하며 마음을 안정시키는 음식, 규칙적인 일과, 오일 마사지, 충분한 휴식</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>피타</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>불과 물</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>소화, 대사, 에너지 생성</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>소장, 간, 비장, 담낭, 신장, 심장, 췌장</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>과민함, 염증, 속쓰림, 과열</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>단 과일과 잎채소 같은 몸을 식히는 음식, 적당한 업무량, 자연 속에서 보내는 시간, 차분한 운동</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>카파</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>흙과 물</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>몸의 구조와 윤활</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>위, 폐, 심포, 삼초, 방광, 췌장</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>무기력, 체중 증가, 울혈, 집착, 느린 소화</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>가볍고 따뜻하며 매콤한 음식, 규칙적이고 활발한 운동, 다양한 변화, 일찍 일어나기</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>아유르베다는 몸의 생리적·심리적 기능을 관장하는 세 가지 근본 에너지인 도샤, 즉 바타, 피타, 카파를 인정합니다. 사람마다 태어날 때 정해지는 고유한 조합이 있으며, 아유르베다는 이를 체질 또는 프라크리티라고 부릅니다. 체질은 체격, 대사, 기질을 형성합니다. 생활 방식, 음식, 계절, 나이, 스트레스는 도샤를 이 자연스러운 균형에서 벗어나게 하며, 아유르베다는 이러한 불균형을 대부분의 건강 문제의 근원으로 봅니다. 아래 값은 각 도샤가 균형 상태에서 얼마나 벗어났는지를 보여 줍니다.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>에너지 편차</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>도샤 정보</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>다운로드한 파일을 이 컴퓨터에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>이 측정의 다운로드가 중간에 끊어졌습니다. 인터넷 연결을 확인한 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>문서 편집</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>왼쪽 맞춤</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>가운데 맞춤</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>오른쪽 맞춤</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>양쪽 맞춤</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>글꼴 색</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>이미지 삽입</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>페이지 설정</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>문서 인쇄</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>문서를 쓸 폴더가 없습니다.</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>이미지 편집</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>채우기 색</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>손가락 이미지 편집</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>브러시 크기</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>타원 편집</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>타원 재설정</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>오프라인 측정 편집</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>변경 내용 저장</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Very low</source>
        <translation>매우 낮음</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>정상</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>매우 높음</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>장기</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>right</source>
        <translation>오른쪽</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>정렬도</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS 왼쪽</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS 오른쪽</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>에너지 다이어그램</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>생활 방식</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Recommendations</source>
        <translation>권장 사항</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>에너지 예비력</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>정상</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>에너지 수준: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>장기</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>치아</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>경락</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>척추뼈</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>생활 방식</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Prepared by the Lumivex wellness team&lt;/i&gt;</source>
        <translation>생활 방식에 대한 결론 및 권장 사항&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Lumivex 웰니스 팀 작성&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>다음 생활 영역의 개선이 필요합니다:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>생활 방식이 이상적입니다! 어떻게 하셨나요? 비결을 다른 사람들과 나눠 주십시오.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>생활 방식이 거의 이상적입니다. 정말 인상적입니다!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>생활 방식이 정상 수준이지만 개선의 여지가 있습니다. 더 잘하실 수 있습니다.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>생활 방식이 평균 수준이지만 더 잘하실 수 있습니다!</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>스트레스</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as short or broken sleep, irregular meals, too little movement and lasting strain. Small, steady changes usually bring it back.</source>
        <translation>에너지 저하는 짧거나 자주 깨는 수면, 불규칙한 식사, 운동 부족, 지속되는 긴장과 같은 생활 습관 요인으로 인해 생기는 경우가 많습니다. 작지만 꾸준한 변화로 대개 회복됩니다.</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>질 좋은 수면을 최우선으로 하십시오. 정해진 시간에 7~9시간 주무십시오.</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>하루 종일 물을 충분히 마셔 수분을 유지하십시오.</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>가공되지 않은 식품, 채소, 과일, 단백질 위주로 균형 잡힌 식사를 하십시오.</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>매일 짧은 산책이라도 좋으니 규칙적으로 신체 활동을 하십시오.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>느린 호흡이나 명상 같은 이완 기법으로 스트레스를 관리하십시오.</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>매일 밤 잠들기 전에 Tunari 장치를 사용하십시오.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>에너지 급락을 일으키는 과식과 첨가당을 피하십시오.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>하루에 물을 1~2리터 마시십시오.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>오래 앉아 있는 시간을 움직임이나 스트레칭으로 끊어 주십시오.</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>에너지 저하와 높은 스트레스는 서로를 강화하는 경우가 많습니다. 긴장은 수면과 회복을 방해하고, 피로는 모든 요구를 더 무겁게 느끼게 합니다.</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>가장 적절한 방법은 먼저 회복력을 되찾고 부담을 단계적으로 줄이는 것입니다:</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>수면을 첫 번째 회복 목표로 삼기</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>주말을 포함해 기상 시간을 일정하게 유지하십시오.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>침실을 조용하고 어둡고 서늘하게 만들고 화면이 있는 기기를 두지 마십시오.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>늦은 시간의 과식, 잠자리에 들기 직전의 술과 카페인을 피하십시오.</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>심한 코골이, 호흡 정지, 자고 나도 개운하지 않은 증상이 있으면 의사의 진찰을 받으십시오.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>무리 없는 속도의 가벼운 활동하기</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>10분 걷기처럼 감당할 수 있는 운동으로 시작하여 매주 조금씩 늘리십시오.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>컨디션이 좋은 날 무리했다가 그 후에 탈진하는 &amp;laquo;과활동 후 탈진&amp;raquo; 패턴을 피하십시오.</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>규칙적인 활동은 수면, 기분, 집중력, 스트레스 내성에 도움이 됩니다.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>영양과 수분 섭취 안정시키기</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>단백질, 채소나 과일, 통곡물을 포함한 식사를 규칙적으로 하십시오.</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>피로를 이겨 내려고 카페인이나 당분이 많은 음식을 반복해서 섭취하지 마십시오.</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>하루 종일 수분을 충분히 섭취하십시오.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>스트레스 반응뿐 아니라 스트레스 부담 자체를 줄이기</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>가장 큰 스트레스 요인 두세 가지를 찾아 각각에 대해 실천할 수 있는 조치를 하나씩 정하십시오.</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>느린 호흡이나 조용한 산책 같은 짧은 진정 활동을 매일 하십시오.</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>불안, 우울한 기분, 짜증, 집중력 저하가 몇 주 동안 지속되면 전문가와 상담하십시오.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>매일의 활동을 기록하기 시작하기</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>수면 시간과 질, 식사, 활동, 스트레스 요인, 에너지 수준을 기록하여 패턴을 파악하십시오.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>전문가와 상담하기</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>즉시 도움 요청하기</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>흉통, 호흡 곤란, 실신, 갑작스러운 무력감, 자해 생각을 동반한 피로가 있으면 즉시 의료 기관을 찾으십시오.</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>현실적인 첫 목표는 당장 최고의 에너지에 도달하는 것이 아니라 하루하루를 더 안정적이고 예측 가능하게 만드는 것입니다.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>최적 구간에 있습니다. 지금처럼 계속하십시오.</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>높아진 스트레스는 의미 있는 건강 신호로 받아들여야 합니다. 아직 해롭지는 않지만 부담이 회복보다 크다는 것을 알려 줍니다.</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>즉각적인 조치</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>3~5분 동안 천천히 호흡하십시오. 4초 동안 들이쉬고 6초 동안 내쉽니다.</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>매시간 화면에서 벗어나 잠깐 쉬십시오.</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>하루에 한 번 낮 시간에 밖에 나가 산책하십시오.</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>정오 이후에는 카페인을 제한하십시오.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>밤에는 휴대폰을 침대 가까이에 두지 마십시오.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>매일의 기본</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>좋은 수면이 가장 중요합니다. 잠자리에 드는 시간과 일어나는 시간을 일정하게 유지하십시오.</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>식사를 규칙적으로 하고 아침을 거르지 마십시오.</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>대부분의 날에 최소 20분 동안 몸을 움직이십시오.</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>매일 자신만을 위한 짧은 시간을 계획하십시오.</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>지지해 주는 사람 적어도 한 명과 연락을 유지하십시오.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>심리적 전략</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>1~2주 동안 간단한 스트레스 일지를 쓰십시오. 무슨 일이 있었는지, 어떻게 느꼈는지, 무엇이 도움이 되었는지 적습니다.</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>바꿀 수 있는 것과 바꿀 수 없는 것을 구분하고 바꿀 수 있는 것에 대해 행동하십시오.</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>현실적인 하루 우선순위를 정하고 미룰 수 있는 일은 거절하십시오.</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>일이 주요 원인이라면 관련된 사람들과 업무량과 기대치에 대해 이야기하십시오.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>앞으로 2주 동안은 강도보다 꾸준함을 우선하십시오:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>잠자리에 드는 시간과 일어나는 시간 고정하기.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>대부분의 날에 20분간 가벼운 운동에서 중간 강도의 운동하기.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>하루 두 번 5분간 느린 호흡 또는 그라운딩하기.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>매일 또는 일주일에 여러 번 의미 있는 사회적 교류하기.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>주요 스트레스 요인에 대해 명확하고 감당할 수 있는 조치 하나 실행하기.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>매주 말에 무엇이 도움이 되었고 무엇이 그렇지 않았는지 간단히 돌아보기.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>높은 스트레스는 단순히 바쁘다고 느끼는 것이 아닙니다. 몸을 경계 상태로 유지하고 수면과 소화를 방해하며 시간이 지나면서 비축된 힘을 소모시킵니다.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>당면한 우선 과제</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>하루에 여러 번 2~3분 동안 천천히 호흡하십시오.</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>앞으로 며칠 동안의 일을 꼭 필요한 것으로만 줄이십시오.</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>무엇보다도 수면 시간을 지키십시오.</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>믿을 수 있는 사람에게 자신의 상태를 이야기하십시오.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>술, 니코틴, 진정제를 주된 대처 수단으로 사용하지 마십시오.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>매일의 권장 사항</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>수면과 기상 일정을 일정하게 유지하십시오.</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>간단한 식사를 규칙적으로 하십시오.</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>가능하면 야외에서 매일 걷거나 가볍게 움직이십시오.</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>저녁에는 뉴스, 소셜 미디어, 화면 이용을 줄이십시오.</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>힘든 일 사이사이에 짧은 휴식을 계획하십시오.</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>카페인은 적게 섭취하고 정오 이후에는 피하십시오.</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>스트레스 유발 요인, 수면, 카페인, 증상, 회복을 매일 짧은 메모로 기록하십시오.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>긴급 경고 신호</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>흉통, 어지러움을 동반한 두근거림, 호흡 곤란, 가라앉지 않는 공황, 자해 생각이 있으면 즉시 의료 기관의 도움을 받으십시오.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>실질적인 결론</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>합리적인 첫 계획은 다음과 같습니다:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>수면과 식사 시간을 안정시키기.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>매일 가벼운 운동과 짧은 호흡 연습 추가하기.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>카페인과 불필요한 자극 줄이기.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>주요 스트레스 요인을 파악하고 조정하기.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>증상이 지속되거나 심하거나 악화되면 전문가의 평가 받기.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>목표는 모든 스트레스를 없애는 것이 아니라 스트레스가 많은 시기 사이에 회복하는 능력을 되찾는 것입니다.</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>교감/부교감 균형</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>불안정한 자율신경계(ANS)</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>자율신경계의 기능 장애나 불안정은 장기간의 스트레스, 수면 부족, 탈진과 관련된 경우가 많습니다.</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>기립성 저혈압, 두근거림, 발한, 소화 장애, 피로와 같은 증상으로 이어질 수 있습니다.</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>교감신경계와 부교감신경계 사이에 불균형이 있고, 한쪽에서 다른 쪽으로 빠르게 바뀌는 경우가 많습니다.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>불안정한 자율신경계 관리를 위한 권장 사항</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>전문가와 상담하십시오.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>교감신경계(SNS) 우세는 몸이 필요 이상으로 오래 활성화와 준비 상태에 머물러 있다는 뜻입니다.</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>교감신경 우세는 맥박 상승, 근육 긴장, 안절부절못함과 같은 증상을 일으킵니다.</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>스트레스 호르몬을 높게 유지하고 소화를 늦춥니다.</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>긴장을 풀고 퇴근 후 일에서 벗어나기 어렵게 만듭니다.</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>교감신경 우세는 수면의 질과 회복에 나쁜 영향을 줍니다.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>마음챙김, 호흡 운동, 명상으로 스트레스를 관리하십시오.</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>낮 동안 규칙적인 휴식을 계획하십시오.</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>카페인과 기타 각성제를 제한하십시오.</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>자연 속에서 시간을 보내십시오.</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>저녁은 차분하게 보내고 힘든 일은 하지 마십시오.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>취미와 즐거운 활동을 한 주의 일정에 넣으십시오.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>밤에는 부교감신경 긴장 상태로 전환되도록 돕는 생활 방식의 변화</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>일정한 수면 일정과 몸에 하루가 끝났음을 알리는 차분한 저녁 습관을 유지하십시오.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>호흡 및 이완 기법</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>하루에 여러 번 몇 분씩 횡격막 호흡(깊은 복식 호흡)을 연습하십시오.</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>잠자리에 들기 전에 마음챙김 명상이나 안내에 따른 이완 운동을 하십시오.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>매일 밤 잠들기 전에 침대에서 &lt;b&gt;Tunari&lt;/b&gt; 장치를 사용하십시오.</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>잔디 위를 맨발로 걷는 것과 같은 그라운딩을 고려해 보십시오.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>이완을 돕기 위해 라벤더나 캐모마일 같은 진정 효과가 있는 향(아로마테라피)을 사용하십시오.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>신체 활동</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>저녁의 격렬한 운동 대신 요가, 태극권, 명상 같은 가벼운 운동을 하십시오.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>매일 저녁 식사 후 최소 20분 동안 걸으십시오.</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>부교감신경계(PNS) 우세는 몸이 대부분 휴식, 소화, 회복 상태에 있다는 뜻입니다.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>부교감신경 우세는 신체적·정신적 안녕을 촉진하지만, 강할 때는 의욕 저하, 무기력, 저혈압을 동반할 수 있습니다.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>규칙적이고 활동적인 운동과 명확한 일일 목표 같은 적절한 교감신경 반응으로 부교감신경 우세의 균형을 맞추면 차분하면서도 깨어 있는 상태를 유지할 수 있습니다.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>자율신경 균형이 최적 상태입니다. 지금처럼 계속하십시오.</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>회복탄력성</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>환경과 좋은 균형(항상성) 상태에 있습니다. 신체적 문제는 몸과 마음의 힘으로 보상되고 있습니다. 지금처럼 계속하십시오.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>환경과의 균형(항상성)이 낮은 상태입니다. 신체적 문제가 몸과 마음의 힘으로 거의 보상되지 않습니다. 부담을 줄이고 수면을 회복하며 전문가와 상담하십시오.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>환경과의 균형(항상성)이 약간 낮은 상태입니다. 신체적 문제가 몸과 마음의 힘으로 완전히 보상되지 않습니다. 스트레스와 에너지 수준을 확인하십시오.</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>에너지 예비력</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>미토콘드리아 예비력이 최적입니다. 몸과 마음의 모든 힘을 쓸 수 있습니다. 지금처럼 계속하십시오.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>미토콘드리아 예비력이 보통입니다. 높은 스트레스와 과도한 신체 부담을 피하십시오. 수면과 영양에 주의하십시오.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>미토콘드리아 예비력이 낮습니다. 부정적인 결과를 피하려면 원인을 찾아야 합니다. 부담을 줄이고 수면을 지키며 전문가와 상담하십시오.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>미토콘드리아 예비력이 약간 낮습니다. 높은 스트레스와 과도한 신체 부담을 피하십시오. 수면과 영양에 주의하십시오. 스트레스와 에너지 수준을 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>마우스를 올리면 설명이 표시됩니다</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>신경 중추</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>음악 저장</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(음악)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 파일 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>이 중추의 정렬도를 바탕으로 음악 만들기</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>이 차크라의 정렬도를 바탕으로 음악 만들기</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;손가락을 클릭하면 해당 손가락의 섹터 배치를 보여 주는 팝업이 열립니다.&lt;/p&gt;&lt;br&gt;&lt;p&gt;팝업 왼쪽 위의 팔레트 단추를 누르면 원본 이미지가 회색조로 표시됩니다. 컬러 모드의 10단계에 비해 256단계의 밝기가 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;이 탭은 발광을 눈으로 평가하여 비정상적인 방출을 찾기 위한 것입니다.&lt;/p&gt;&lt;br&gt;&lt;p&gt;인체 모형 주위의 빛은 손가락 섹터를 투영한 것이며 오라가 아닙니다. 색은 인위적인 것으로, 실제 발광은 회색조이며 “손가락” 탭에서 볼 수 있습니다.&lt;/p&gt;&lt;br&gt;&lt;p&gt;이 이미지는 이미지 유형 매뉴얼과 대조하는 구조 분석에 사용되며, 매뉴얼은 가까운 Lumivex 대리점에서 받을 수 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;이 탭은 한의학(TCM)의 12경락을 다룹니다. 그중 손에 경혈이 있는 것은 6개뿐입니다.&lt;/p&gt;&lt;br&gt;&lt;p&gt;섹터 다이어그램은 수지침(Su-Jok)을 따르므로 이 탭은 수지침 섹터와 한의학 경락을 연결합니다. 손에 섹터가 하나뿐인 경락에는 균형 값이 없습니다.&lt;/p&gt;&lt;br&gt;&lt;p&gt;표시되는 값은 두 가지입니다:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;경락의 에너지: 해당 섹터들의 평균 에너지&lt;/li&gt;&lt;li&gt;경락의 균형: 왼쪽과 오른쪽 섹터의 차이(백분율)&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;에니어그램은 성격을 세 가지 중심에 속하는 아홉 가지 유형으로 나눕니다:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;가슴 유형 2, 3, 4&lt;/li&gt;&lt;li&gt;머리 유형 5, 6, 7&lt;/li&gt;&lt;li&gt;장 유형 8, 9, 1&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;분석은 1~7의 일곱 가지 유형에 집중합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;치아-장기(경락) 차트는 각 치아를 장기 및 신경계와 연결합니다.&lt;/p&gt;&lt;br&gt;&lt;p&gt;이러한 차트는 진단 도구가 아니지만 치아와 몸 전체의 에너지 상태를 반영할 수 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;척추뼈, 척수 신경 분절, 경혈은 서로 연결되어 있으므로 각 척추뼈는 장기와 관련이 있습니다.&lt;/p&gt;&lt;br&gt;&lt;p&gt;이 탭은 장기의 에너지를 척추뼈와 연결합니다. 에너지 기준은 다른 모든 탭과 같습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;각 장기의 값은 발광 면적, 즉 보정 실린더와 손가락 발광의 비율에서 나옵니다.&lt;/p&gt;&lt;br&gt;&lt;p&gt;왼쪽과 오른쪽의 불균형은 네 가지로 해석할 수 있습니다. 양쪽 모두 낮음, 양쪽 모두 높음, 한쪽은 낮고 다른 쪽은 높음, 또는 한쪽은 정상이고 다른 쪽은 정상이 아님.&lt;/p&gt;&lt;br&gt;&lt;p&gt;적분 면적(HS 매개변수)은 다이어그램의 평균입니다. 그 구간은 다음과 같습니다:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;매우 낮음 [-2.0 &amp;gt; -3.0]: 소진, 만성 상태&lt;/li&gt;&lt;li&gt;낮음 [-0.6 &amp;gt; -2.0]: 피로, 자원 감소&lt;/li&gt;&lt;li&gt;정상 [-0.6 &amp;gt; 1.0]: 균형 잡힌 상태&lt;/li&gt;&lt;li&gt;높음 [1.0 &amp;lt; 2.0]: 활성화, 긴장&lt;/li&gt;&lt;li&gt;매우 높음 [2.0 &amp;lt; 3.0]: 과흥분, 급성 상태&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;각 값은 장기의 에너지(면적 &amp;times; 강도 &amp;times; 보정 계수)이며, “균형” 탭 및 “장기 에너지” 탭의 값과 같습니다.&lt;/p&gt;&lt;br&gt;&lt;p&gt;왼쪽과 오른쪽의 불균형은 면적 다이어그램에서와 같이 해석합니다.&lt;/p&gt;&lt;br&gt;&lt;p&gt;면적 다이어그램을 표시하는 단추를 누르면 두 곡선이 겹쳐 표시되어 둘 사이의 가장 큰 차이와 가장 작은 차이를 찾을 수 있습니다.&lt;/p&gt;&lt;br&gt;&lt;p&gt;백분율로 나타낸 에너지 예비력은 실험적인 값이며 기준이 없습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;양손에 섹터가 있는 장기와 시스템입니다.&lt;/p&gt;&lt;br&gt;&lt;p&gt;두 손의 차이가 20% 미만인 막대는 흐리게 표시되고(정상), 20%를 넘는 막대는 강조 표시됩니다. 40%를 넘는 불균형은 한 번의 측정에서도 유의한 것으로 봅니다.&lt;/p&gt;&lt;br&gt;&lt;p&gt;여러 번의 측정을 바탕으로 판단하십시오. 도움말: 가장 불균형한 장기 최대 3개에 집중하십시오.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;장기와 시스템의 전체 목록과 그 에너지 및 균형입니다.&lt;/p&gt;&lt;br&gt;&lt;p&gt;왼쪽 사각형은 에너지를, 오른쪽 사각형은 균형을 나타냅니다. 값은 이름 뒤 괄호 안에 같은 순서로 표시됩니다.&lt;/p&gt;&lt;br&gt;&lt;p&gt;대부분의 소화 기관은 한 손에만 섹터가 있으므로 균형 값이 없습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;스트레스 지수&lt;/b&gt;: 안정 [0.0 &amp;gt; 2.0], 최적 [2.0 &amp;gt; 3.0], 약간 높음 [3.0 &amp;gt; 4.0], 높음 [4.0 &amp;gt; 6.0], 매우 높음 [6.0 &amp;gt; 8.0], 과도함 [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;에너지&lt;/b&gt;: 낮음 [0 - 20], 약간 낮음 [20 - 40], 최적 [40 - 60], 약간 높음 [60 - 80], 높음 [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;교감/부교감 균형&lt;/b&gt;(단위 10&lt;sup&gt;-2&lt;/sup&gt; 줄): 최적 [0 - 1.5], 보통 [1.5 - 2.3], 높음 [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;회복탄력성&lt;/b&gt;: 최적 [&amp;gt; 50%], 낮음 [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;에너지 예비력&lt;/b&gt;: 낮음 [&amp;lt; 20%], 약간 낮음 [20 - 40%], 보통 [41 - 60%], 정상 [61 - 80%], 높음 [&amp;gt; 80%].&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;세 가지 주기(신체, 감정, 지성)는 생년월일에서 시작합니다. 카드에 생년월일이 없으면 이 탭은 표시되지 않습니다.&lt;/p&gt;&lt;br&gt;&lt;p&gt;각 주기는 고유한 길이를 가집니다. 세 주기가 모두 바닥에 있는 날에는 주의가 필요합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;에너지 상태에 가장 큰 영향을 주는 생활 영역은 여섯 가지입니다. 영양, 수면 습관, 호르몬(성) 활동, 환경, 신체 활동, 심리(의식 상태).&lt;/p&gt;&lt;br&gt;&lt;p&gt;각 영역은 장기, 시스템, 종합 매개변수와 연결되어 있습니다. 영역을 클릭하면 설명을 읽을 수 있으며, 아래 표에 기준이 나와 있습니다.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>개인 맞춤 음악을 사용하려면 Tunari가 필요합니다(&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>해석 방법</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>펼치기</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>스트레스</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>다운로드 실패: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(제품)</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>에너지 예비력</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>접기</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>치아</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>장기</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(에너지장)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(면적 다이어그램)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(에너지 다이어그램)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(균형 %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(바이오리듬)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(손가락)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(장기 에너지)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(음양)</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>에너지장 저장</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>그림을 저장할 폴더를 선택하십시오</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(장기 균형)</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>모든 그림 저장</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>이 측정의 그림이 이미 폴더 %1에 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>다음 그림을 %1에 쓸 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(매개변수)</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(결론)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;낮음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;약간 낮음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;최적&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;약간 높음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;높음&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>에너지장</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>다이어그램</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>장기 에너지</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>음양</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>바이오리듬</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>척추뼈</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>치아</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>생활 방식</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>에니어그램</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>차크라 음악</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>균형 보기 표시</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>컬러 보기</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>동적</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>음양 균형</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>경락</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>면적 다이어그램</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>에너지 다이어그램</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>최적 면적 다이어그램 보기</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>최적 에너지 다이어그램 보기</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>면적 다이어그램 표시</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>에너지 균형</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>장기와 시스템</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>에너지 측정 분석</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>권장 사항</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>영양 제품</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>개혁가</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>조력가</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>성취가</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>개인주의자</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>탐구자</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>열정가</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>평화주의자</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>충성가</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>도전가</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principled, purposeful and self-controlled, the Reformer strives to do things right and to improve the world around. High standards and a strong sense of duty give this type integrity and clarity, but can turn into criticism of self and others when life does not match the ideal.</source>
        <translation>&lt;b&gt;유형 1 – 개혁가&lt;/b&gt;&lt;br&gt;&lt;br&gt;원칙적이고 목적의식이 뚜렷하며 자제력 있는 개혁가는 일을 올바르게 하고 주변 세상을 더 낫게 만들려고 노력합니다. 높은 기준과 강한 의무감은 이 유형에 정직함과 명확함을 주지만, 삶이 이상과 맞지 않을 때 자신과 타인에 대한 비판으로 바뀔 수 있습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;유형 2 – 조력가&lt;/b&gt;&lt;br&gt;&lt;br&gt;따뜻하고 너그러우며 남을 기쁘게 하려는 조력가는 다른 사람에게 필요한 존재일 때 가장 생기를 느낍니다. 공감과 배려 덕분에 가족과 친구에게 자연스러운 버팀목이 되지만, 자신의 욕구는 쉽게 잊히거나 간접적으로만 표현됩니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;유형 3 – 성취가&lt;/b&gt;&lt;br&gt;&lt;br&gt;적응력이 뛰어나고 의욕적이며 이미지를 중시하는 성취가는 목표를 세우고 이를 이룹니다. 에너지, 효율성, 다른 사람에게 영감을 주는 능력이 강점이며, 성공과 인정을 그 뒤에 있는 진짜 감정보다 중요하게 여기는 것이 위험입니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;유형 4 – 개인주의자&lt;/b&gt;&lt;br&gt;&lt;br&gt;표현력이 풍부하고 섬세하며 내성적인 개인주의자는 정체성과 의미를 찾습니다. 깊은 감정과 창의성이 이 유형을 독창적이고 진정성 있게 만들지만, 없는 것에 집착하고 자신이 모든 사람과 다르다고 느낄 수 있습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;유형 5 – 탐구자&lt;/b&gt;&lt;br&gt;&lt;br&gt;통찰력 있고 혁신적이며 사생활을 중시하는 탐구자는 사물이 어떻게 작동하는지 이해하고 싶어 합니다. 지식과 독립적인 사고가 그 자원이며, 압박을 받으면 생각 속으로 물러나 에너지와 감정을 혼자 간직합니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;유형 6 – 충성가&lt;/b&gt;&lt;br&gt;&lt;br&gt;책임감 있고 헌신적이며 안전을 중시하는 충성가는 믿을 수 있는 친구이자 팀원입니다. 문제를 예상하고 대비하지만, 의심과 불안 때문에 자신의 판단을 믿기보다 다른 사람에게 지침을 구할 수 있습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;유형 7 – 열정가&lt;/b&gt;&lt;br&gt;&lt;br&gt;즉흥적이고 다재다능하며 낙관적인 열정가는 새로운 경험과 가능성을 사랑합니다. 삶의 기쁨과 빠른 사고가 이 유형을 매력적으로 만들지만, 늘 바쁘고 산만하게 지내며 고통과 지루함을 피할 수 있습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;유형 8 – 도전가&lt;/b&gt;&lt;br&gt;&lt;br&gt;자신감 있고 결단력 있으며 보호 본능이 강한 도전가는 주도권을 잡고 약자를 위해 나섭니다. 힘과 솔직함이 그 재능이며, 그림자는 통제하려는 욕구와 약한 모습을 보이기 어려워하는 점입니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;유형 9 – 평화주의자&lt;/b&gt;&lt;br&gt;&lt;br&gt;수용적이고 안심시키며 느긋한 평화주의자는 내면과 외부의 조화를 추구합니다. 모든 관점을 이해하고 사람들을 하나로 모으지만, 갈등을 지나치게 피하다 보니 자신의 바람과 우선순위가 뒷전으로 밀려날 수 있습니다.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>불균형 상태에서 개혁가는 경직되고 원망을 품게 됩니다. 완벽주의는 끊임없는 자기비판과 다른 사람의 실수에 대한 짜증으로 바뀌고, 긴장이 몸에 쌓이며, 휴식은 자격이 없는 것처럼 느껴지고, 사소한 것들이 하루의 기쁨을 앗아 갑니다. 좋은 것은 대개 충분히 좋다는 것을 받아들이고, 먼저 애써 얻지 않아도 즐거움과 휴식을 스스로 허락하는 것이 도움이 됩니다.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>불균형 상태에서 조력가는 가진 것보다 더 많이 줍니다. 돌봄이 사랑받기 위한 방법이 되고, 알아주지 않는 노력은 실망, 탈진, 말 없는 원망으로 이어집니다. 피로나 질병 때문에 멈출 수밖에 없을 때까지 자신의 몸과 욕구는 소홀히 됩니다. 필요한 것을 직접 요청하고 대가를 기대하지 않고 주는 것이 도움이 됩니다.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>불균형 상태에서 성취가는 결과를 위해 삽니다. 일과 성공의 이미지가 휴식, 관계, 감정을 밀어내고, 몸이 피로나 수면 문제로 항의할 때까지 스트레스는 효율성 뒤에 숨겨집니다. 속도를 늦추고, 하는 것보다 존재하는 것을 소중히 여기며, 성취 뒤에 있는 사람을 다른 이들에게 보여 주는 것이 도움이 됩니다.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>불균형 상태에서 개인주의자는 기분 속으로 움츠러듭니다. 우울, 질투, 이해받지 못한다는 느낌이 에너지를 빼앗고 일상은 무의미하게 느껴집니다. 규칙적인 활동으로 감정을 현실에 발붙이게 하고, 이미 있는 것을 알아차리며, 창의성을 다른 사람과 나누는 것이 도움이 됩니다.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>불균형 상태에서 탐구자는 스스로를 고립시킵니다. 접촉을 피해 에너지를 아끼고, 몸보다 생각 속에서 살며, 수면, 식사, 운동을 소홀히 합니다. 한 걸음씩 세상과 관계를 맺고, 지식과 감정을 나누며, 몸의 단순한 필요를 돌보는 것이 도움이 됩니다.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>불균형 상태에서 충성가는 걱정에 지배됩니다. 잘못될지도 모른다는 의심과 두려움이 신경계를 경계 상태로 유지하고 결정은 미뤄집니다. 자신의 판단에 대한 신뢰를 쌓고, 호흡과 움직임으로 몸을 진정시키며, 두려움에 사실로 맞서는 것이 도움이 됩니다.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>불균형 상태에서 열정가는 하나의 자극에서 다음 자극으로 달려갑니다. 안절부절못함과 과잉 탐닉이 에너지를 흩뜨리고 끝내지 못한 계획이 쌓여 갑니다. 한 번에 한 가지에 머물고, 불쾌한 감정에서 도망치지 말고 마주하며, 단순한 순간에서 기쁨을 찾는 것이 도움이 됩니다.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>불균형 상태에서 도전가는 통제권을 위해 싸웁니다. 분노, 조급함, 약함을 보이지 않으려는 태도가 관계와 심장에 부담을 줍니다. 다른 사람이 기여하도록 하고, 다정함을 인정하며, 힘을 지배가 아닌 보호를 위해 쓰는 것이 도움이 됩니다.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>불균형 상태에서 평화주의자는 자기 자신에 대해 잠들어 버립니다. 무기력과 갈등 회피로 목표는 이루어지지 않고 감정은 말해지지 않으며, 에너지는 가라앉고 하루하루가 틀에 박힌 일상 속에 지나갑니다. 명확한 우선순위를 정하고, 원하는 것을 말하며, 몸을 움직이며 하루를 시작하는 것이 도움이 됩니다.</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>균형 상태에서 개혁가는 지혜롭고 분별력 있으며 관대합니다. 옳음에 대한 감각이 부드럽게 다른 사람에게 도움이 되고, 높은 기준을 평온함과 유머와 결합합니다.</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>균형 상태에서 조력가는 자신의 한계를 존중하면서도 배려심 있고 이타적입니다. 사랑은 감사를 바라지 않고 자유롭게 흐르며 자기 자신에 대한 돌봄도 포함합니다.</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>균형 상태에서 성취가는 진정성 있고 영감을 줍니다. 정말 중요한 목표를 추구하고 자신의 성공이 다른 사람에게 도움이 되게 하며, 휴식과 친밀함을 위한 시간도 남겨 둡니다.</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>균형 상태에서 개인주의자는 창의적이고 감정에 정직합니다. 깊은 감정을 아름다움과 의미로 바꾸고 평범한 세상에서도 편안함을 느낍니다.</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>균형 상태에서 탐구자는 명확하고 열린 마음을 가진 선견자입니다. 통찰을 아낌없이 나누고 사람들 및 자신의 몸과 연결된 상태를 유지합니다.</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>균형 상태에서 충성가는 용감하고 신뢰할 수 있습니다. 자신과 다른 사람을 믿고, 의심이 있어도 행동하며, 어느 집단에든 안정과 협력을 가져옵니다.</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>균형 상태에서 열정가는 즐겁고 감사할 줄 압니다. 여러 관심사가 집중된 만족스러운 성취로 모이고, 모든 경험을 충분히 음미합니다.</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>균형 상태에서 도전가는 관대하고 영웅적입니다. 자신의 힘을 다른 사람을 보호하고 힘을 북돋우는 데 쓰며, 결단력만큼이나 따뜻함도 솔직하게 드러냅니다.</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>균형 상태에서 평화주의자는 지금 이 순간에 존재하고 자신을 자각하며 역동적입니다. 자신을 포기하지 않으면서 평화를 가져오고, 차분한 에너지로 자신의 우선순위에 따라 행동합니다.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>상대 단위</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>생성 시각(길이)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>생성 시각</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>최근 측정</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>보내기...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>사용자에게 보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>날짜로 필터링</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>유형으로 필터링</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>잘라내어 다른 카드에 붙여넣기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>측정 붙여넣기</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>검색어 입력...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>메모 추가</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>변경 내용 저장</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>텍스트 입력...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>측정을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>측정을 받을 %1 사용자의 로그인 ID를 입력하십시오.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>측정을 보내는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> 로그인 ID가 잘못되었습니다.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> 이미 보낸 측정입니다.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>측정을 보냈습니다.</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>스크립트 콘솔...</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>선택한 측정에 스크립트 실행</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>생성 시각(길이)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>생성 시각</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>측정 파일을 불러오는 중 오류가 발생했습니다.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>에너지 측정</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>보낸 사용자</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>생성 시각(길이)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>생성 시각</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>받은 측정</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>전체 측정</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>스트레스 측정</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>한 손가락 측정</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>전후 비교</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>명상 측정</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>서버 연결 중 오류가 발생했습니다. 인터넷 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>반환 값이 잘못되었습니다.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>내보내기 옵션</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>섹터</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>매개변수와 섹터를 각각 하나 이상 선택하십시오</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>이미지를 불러오는 중...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>이미지 크기 조정...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>이미지를 클립보드에 복사</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>이미지 선택</translation>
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
        <translation>피드가 %1바이트보다 큽니다</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>%1ms 안에 완전한 응답이 없습니다</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>뉴스</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>모두 읽음</translation>
    </message>
</context>
<context>
    <name>FfmpegLibrary</name>
    <message>
        <source>Capture video</source>
        <translation>동영상 촬영</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Right eye</source>
        <translation>오른쪽 눈</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>오른쪽 귀, 코, 상악동</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>턱, 오른쪽 치아</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>갑상선, 목구멍, 후두, 기관</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>턱, 왼쪽 치아</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>왼쪽 귀, 코, 상악동</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>왼쪽 눈</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>대뇌 영역(피질)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>척추 – 경추부</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>척추 – 흉추부</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>척추 – 요추부</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>천골, 전립선</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>천골</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>미골, 소골반 영역, 전립선</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>미골, 소골반 영역</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>맹장</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>충수</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>상행결장</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>횡행결장</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>흉부 영역, 호흡기계</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>면역계</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>담낭</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>간</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>오른쪽 신장</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>심혈관계</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>대뇌 영역(혈관)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>뇌하수체</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>갑상선</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>췌장</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>부신</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>비뇨생식계</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>비장</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>신경계</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>시상하부</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>송과선</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>십이지장</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>회장</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>호흡기계</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>유선, 호흡기계</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>심장</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>관상동맥</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>하행결장</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>S상결장</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>직장, 전립선</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>직장</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>왼쪽 신장</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>복부 영역</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>심장 왼쪽 부분</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>공장</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>심장 오른쪽 부분</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>그림 폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>이미지 편집</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>손가락 이미지 제거</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>EC</source>
        <translation>엔트로피 계수</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>형태 계수</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>섹터</translation>
    </message>
    <message>
        <source>Finger %1</source>
        <translation>손가락 %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>면적(보정)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>내부 면적</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>내부 노이즈</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>내부 노이즈(%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>정규화 면적</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>내부 윤곽선 길이</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>외부 윤곽선 길이</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>외부 윤곽선 면적</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>내부 윤곽선 반지름</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>외부 윤곽선 반지름</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>에너지(보정)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>노이즈 수준</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>시작 각도</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>끝 각도</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>면적(보정)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>내부 면적</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>내부 노이즈</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>내부 노이즈(%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>정규화 면적</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>엔트로피 계수</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>형태 계수</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>내부 윤곽선 길이</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>외부 윤곽선 길이</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>외부 윤곽선 면적</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>내부 윤곽선 반지름</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>외부 윤곽선 반지름</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>에너지(보정)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>윤곽선 시작 인덱스</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>윤곽선 끝 인덱스</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>오른손 엄지</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>오른손 검지</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>오른손 중지</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>오른손 약지</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>오른손 새끼손가락</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>왼손 엄지</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>왼손 검지</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>왼손 중지</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>왼손 약지</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>왼손 새끼손가락</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>오른손 엄지</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>오른손 검지</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>오른손 중지</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>오른손 약지</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>오른손 새끼손가락</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>왼손 엄지</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>왼손 검지</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>왼손 중지</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>왼손 약지</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>왼손 새끼손가락</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>이미지 없음</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>Lumivex 정보</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>생활 방식</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>에너지장</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>면적 다이어그램</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>에너지 다이어그램</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>에너지 균형</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>치아</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>에니어그램</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>바이오리듬</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>음양 경락</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>장기와 시스템의 기능 상태</translation>
    </message>
    <message>
        <source>description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>신경 중추</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>보고서 옵션</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>이미지 미리 보기</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>이미지 없음</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>GuiHelpers</name>
    <message>
        <source>No web browser could be started. Please open this address in a web browser:
%1</source>
        <translation>웹 브라우저를 시작할 수 없습니다. 웹 브라우저에서 이 주소를 여십시오:
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>픽셀 수</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>각도(도)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>내부 윤곽선</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>외부 윤곽선</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>발광 폭</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>반환 값이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>서버 연결 중 오류가 발생했습니다. 인터넷 연결을 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>잠시 기다려 주십시오...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>데이터가 너무 깊게 중첩되어 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>“%1”은(는) 태그 이름으로 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>요소가 %1단계보다 깊게 중첩되어 있습니다.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>파일이 불완전합니다. 끝에 이르기 전 %1번째 줄에서 끝납니다. 그 지점까지의 내용만 읽었습니다.</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>데이터 파일에는 최상위 태그가 하나만 있어야 합니다.</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>파일을 읽지 않습니다. %1번째 줄이 %2MiB보다 길어 데이터 파일의 어떤 값보다도 깁니다.</translation>
    </message>
</context>
<context>
    <name>LVDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>레이블 없음</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>빈 레이블</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>레이블 편집...</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Add labels</source>
        <translation>레이블 추가</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>레이블 추가</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>레이블 [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>레이블을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>레이블을 입력하십시오</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>레이블 간격</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 분</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>접미사</translation>
    </message>
</context>
<context>
    <name>LameLibrary</name>
    <message>
        <source>MP3 chakra music</source>
        <translation>MP3 차크라 음악</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>한국어</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>%1에 라이브러리 %2이(가) 필요하지만 불러올 수 없습니다: %3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>%1에 %3의 함수 %2이(가) 필요하지만 해당 함수가 없습니다</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>라이브러리가 지정되지 않음</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>범례</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>신체 활동</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>영양</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>심리</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>하루 일과</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>호르몬 활동</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>신체 활동은 몸이 얼마나 잘 움직이고 긴장도를 유지하는지를 반영합니다. 움직임이 너무 적거나 많을 때 가장 먼저 반응하는 요추, 천골, 미골과 골반 영역, 시상하부를 살펴봅니다.</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>영양은 무엇을 어떻게 먹는지에 소화관이 어떻게 대처하는지를 보여 줍니다. 결장, 소장, 충수와 복부 영역 및 그 좌우 균형, 그리고 췌장, 간, 담낭, 신장을 살펴봅니다.</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>환경은 주변 환경이 몸에 얼마나 큰 부담을 주는지(공기, 소음, 전자기적·화학적 스트레스)를 나타냅니다. 목구멍, 후두, 기관, 그리고 중지와 약지 안쪽 발광의 노이즈를 살펴봅니다.</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>심리는 정서적 균형과 스트레스 저항력을 반영합니다. 차크라 정렬도, 몸의 좌우 균형, 스트레스 지수, 부신의 상태를 종합합니다.</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>하루 일과는 휴식과 활동이 얼마나 잘 번갈아 이루어지고 수면이 얼마나 회복을 돕는지를 보여 줍니다. 관상동맥, 송과선, 대뇌 피질, 눈, 심혈관계를 살펴봅니다.</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>호르몬 활동은 몸의 내부 리듬과 비뇨생식계의 균형을 반영합니다. 비뇨생식 영역과, 남성의 경우 전립선을 살펴봅니다.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>신체 활력과 움직임을 높이는 전인적 생활 방식</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>움직임은 몸이 젊음을 유지하기 위해 쓰는 언어입니다.</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>매일의 움직임</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>하루에 최소 30분, 가능하면 야외에서 빠른 걸음으로 걸으십시오.</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>오래 앉아 있을 때는 한 시간마다 몇 분씩 스트레칭을 하십시오.</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>하루 중 가능할 때마다 계단을 이용하고 짧게라도 걸으십시오.</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>근력과 유연성</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>등, 복부, 골반 근육을 일주일에 두세 번 단련하십시오.</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>가벼운 스트레칭, 요가, 필라테스를 더해 척추를 유연하게 유지하십시오.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>회복</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>강도 높은 운동 후에는 휴식일을 두고 과부하 신호에 귀를 기울이십시오.</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>따뜻한 목욕, 마사지, 충분한 수면은 근육 회복을 돕습니다.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>소화의 불을 지피고 영양의 조화를 이루는 전인적 생활 방식</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>우리는 먹는 것뿐 아니라 소화하는 것으로 이루어집니다.</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>식사 리듬</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>정해진 시간에 식사하고 식사 사이에 3~4시간 간격을 두십시오.</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>점심을 주된 식사로 하고 저녁은 가볍게, 일찍 드십시오.</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>음식 선택</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>채소와 식이섬유가 풍부한 신선하고 제철이며 가공이 적은 음식을 선택하십시오.</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>설탕, 튀긴 음식, 술, 고도로 정제된 식품을 제한하십시오.</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>하루 종일 물을 충분히, 가능하면 따뜻하게 마시십시오.</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>마음챙김 식사</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>차분하게 먹고 꼭꼭 씹으며 식탁에서는 화면을 보지 마십시오.</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>완전히 배가 부르기 전에 멈추십시오.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>생활 환경과 조화를 이루는 전인적 생활 방식</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>건강한 집이 첫 번째 약입니다.</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>공기와 빛</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>하루에 여러 번 방을 환기하고 습도를 적당하게 유지하십시오.</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>매일 햇빛 아래와 자연 속에서 시간을 보내십시오.</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>부담 줄이기</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>집 안의 소음, 연기, 강한 화학 세제를 줄이십시오.</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>밤에는 휴대폰과 기타 기기를 침대에서 멀리 두십시오.</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>호흡</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>특히 오염된 곳에 있었던 후에는 차분하고 깊은 호흡을 연습하십시오.</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>춥고 먼지가 많은 날씨에는 목과 기도를 보호하십시오.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>정신의 명료함과 정서적 균형을 강화하는 전인적 생활 방식</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>평온함이란 폭풍이 없는 것이 아니라 폭풍 속의 평화입니다.</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>스트레스</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>하루 중 짧은 휴식을 계획하고 긴장의 초기 신호를 알아차리십시오.</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>호흡 운동, 명상, 기도로 마음을 가라앉히십시오.</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>관계</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>지지해 주는 사람들과 시간을 보내고 고민을 이야기하십시오.</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>지치게 하는 요구는 거절하는 법을 배우십시오.</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>기쁨</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>취미, 창의성, 놀이를 위한 여유를 남겨 두십시오.</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>우울한 기분이나 불안이 계속되면 전문가의 도움을 받으십시오.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>깊고 회복적인 수면을 되찾는 전인적 생활 방식</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>하루는 전날 저녁에 시작됩니다.</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>규칙성</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>주말에도 같은 시간에 잠자리에 들고 일어나십시오.</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>7~9시간 수면을 목표로 하십시오.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>저녁</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>잠들기 한 시간 전에는 조명을 어둡게 하고 화면을 치우십시오.</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>오후의 커피와 늦은 저녁의 과식을 피하십시오.</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>침실</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>침실을 어둡고 조용하고 서늘하게 유지하십시오.</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>침대는 잠과 휴식에만 사용하십시오.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>호르몬과 내부 리듬의 균형을 맞추는 전인적 생활 방식</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>균형은 몸이 스스로를 새롭게 하는 리듬입니다.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>리듬</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>수면, 식사, 활동 시간을 규칙적으로 유지하십시오.</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>아침 햇빛을 쬐어 생체 시계를 맞추십시오.</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>건강한 지방, 단백질, 채소를 충분히 섭취하고 설탕과 술을 제한하십시오.</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>안정된 체중을 유지하십시오.</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>규칙적으로 움직이고 만성 스트레스를 줄이십시오.</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>비뇨생식계 정기 검진을 받으십시오.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>생활 방식 영역</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>보통</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>이상적</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>중간</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>로그인 정보 기억</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>암호를 잊으셨습니까?</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>연결할 필요가 없으십니까?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>오프라인으로 작업</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>계정이 없으십니까?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>가입</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>내 계정 삭제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>암호를 잊으셨습니까?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>암호를 입력하십시오</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>로그인 ID</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>로그인 이름과 비밀번호를 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>인터넷 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>로그인 ID 또는 암호가 잘못되었습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>암호가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>오래된 버전의 %1 소프트웨어를 사용하고 있습니다. %1을(를) 업데이트하십시오.</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>서버에서 로그인할 수 없습니다(오류 %1). 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>데이터 원본을 초기화할 수 없습니다.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>서버 연결 중 오류가 발생했습니다. 인터넷 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>서버가 읽을 수 없는 응답을 보냈습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>시스템 키링이 응답하지 않았습니다. 로그인 ID만 기억되며 다음에 시작할 때 암호를 입력해야 합니다.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y축</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>수동 배율</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>최솟값</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>최댓값</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>News</source>
        <translation>뉴스</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>장치 조정</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>전체 측정</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>스트레스 측정</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>한 손가락</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>데이터베이스</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>받음</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>오프라인 측정 업로드</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>녹화된 동영상</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>추적기</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>디버그 정보 보기...</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>내 계정</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>디버그 정보 저장...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>파일 열기...</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1 파일 (*.lvd);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>파일 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>암호를 입력하십시오</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>측정을 중지하십시오.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>업로드 중에는 닫을 수 없습니다.</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>디버그 정보 저장</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip 파일 (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>디버그 정보를 저장하는 중</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>잠시 기다려 주십시오. 시간이 조금 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>%1의 새 버전(&lt;b&gt;%2&lt;/b&gt;)을 사용할 수 있습니다. 지금 다운로드하여 설치하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>측정(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>계정(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>영향 구간과 배경 구간의 시작과 끝에 레이블을 놓으십시오. 계산 결과로 이 구간들 사이의 통계적 차이가 평가됩니다. 레이블을 추가하려면 마우스 오른쪽 단추를 사용하십시오.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>레이블 편집</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>레이블을 입력하십시오</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>점 개수</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>편차 S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>스튜던트 t-검정</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>만-휘트니 U-검정</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>환경 활동 수준</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>상대 단위</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>환경 유형</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>용도</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>사람에 대한 영향</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>환경 활동 수준, 상대 단위</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>저활동 / 지오패식 스트레스</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>사용 부적합</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>활동을 크게 둔화시키고 에너지를 빼앗음</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>낮은 활동</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>명상</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>대사를 늦추고 마음을 진정시킴</translation>
    </message>
    <message>
        <source>25–40</source>
        <translation>25–40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>보통 활동</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>수면, 에너지 회복, 여가</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>정상적인 기능 활동 유지</translation>
    </message>
    <message>
        <source>40–55</source>
        <translation>40–55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>높은 활동</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>일, 스포츠 활동</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>대사 활성화</translation>
    </message>
    <message>
        <source>55–75</source>
        <translation>55–75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>과활동</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>과도한 활성화, 빠른 소진</translation>
    </message>
    <message>
        <source>75–100</source>
        <translation>75–100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>비정상</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>스트레스 수준의 무질서한 변화</translation>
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
        <translation>분석</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>클라우드</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>동영상 재생</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12월</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>상대 단위</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>면적 편차</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>엔트로피</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>평균 면적</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>개인의 자아실현 수준.</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>자신감 있는 사람은 자신에게도 다른 누구에게도 자신의 가치를 증명할 필요가 없습니다. 자신의 가치를 알고 차분하게 행동합니다.</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>사회와 가까운 주변 환경에서 자신을 실현하거나 드러낼 필요가 있습니다. 지금은 인정받는 것이 중요합니다.</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>매우 불안정하며 다른 사람이 자신을 어떻게 보는지 걱정합니다.&lt;br&gt;외부의 모든 평가를 강하게 느낍니다.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>우울하거나 너무 지쳐서 누가 자신을 어떻게 생각하든 상관하지 않습니다.</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>사회 영역에서 전문가나 리더로서 자신을 보여 줄 필요가 있습니다.</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>또는 자신에게 무언가를 증명할 필요가 있습니다. 개인적인 목표나 기준이 그 사람을 움직입니다.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>사회적 자기 인식의 안정성, 사회 환경의 편안함.</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>긴장이 풀려 있습니다. 사회 환경이 편안하고 안전하게 느껴집니다.</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>똑같이 중요한 여러 과제를 가지고 있어 그 사이를 오가야 하므로 편안함이 다소 줄어듭니다.</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>다음과 관련된 스트레스를 겪고 있습니다:&lt;br&gt;- 사회 환경&lt;br&gt;- 가까운 사람들과의 관계&lt;br&gt;- 자기만의 공간 부족</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>지쳐 있고 심리·정서적으로 소진되었을 수 있으며, 주변을 돌볼 힘도 의욕도 없습니다.</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>활기차고 우호적인 외부 분위기, 함께할 사람과 공동 활동에 대한 욕구.</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>자신과 사랑하는 사람들을 위해 편안함을 만들고 싶은 욕구, 혼자 있고 싶은 욕구, 또는 사랑하는 사람과의 신체 접촉(포옹 등)에 대한 욕구.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>상황 통제.</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>자기 자신 및 세상과 평화로운 관계에 있습니다. 상황이 통제되고 있습니다.</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>삶에 한꺼번에 너무 많은 변화가 일어나고 있거나, 가능한 것보다 더 많은 것을 통제하려 하고 있습니다.</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>공황 상태에 있습니다:&lt;br&gt;사건들이 전혀 통제되지 않는 것처럼 보입니다.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>지쳐 있고 심리·정서적으로 소진되었을 수 있습니다. 상황을 통제할 수 없습니다.</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>사회(직장이나 집단)에서 관리하고 통제하려는 욕구.</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>가족과 개인적인 일에서 관리하고 통제하려는 욕구.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>정서적 불안정성.</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>정서적 교류에 만족하고 지지받고 있다고 느낍니다.</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>성격이 변화가 많은 유형이거나, 최근 사건 때문에 감정이 빠르게 변하고 있습니다.</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>심한 스트레스, 공황, 불안정한 심리·정서 상태에 있으며 감정을 억제하기 어렵습니다.</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>지쳐 있고 우울한 상태일 수 있으며, 이 때문에 감정을 드러내지 못하고 다른 사람의 지지나 관심도 구하지 않습니다.</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>돌봄, 사랑, 공감과 관련된 분야에서 활동하거나, 많은 사람에게 많은 감정을 쏟고 있습니다.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>모든 감정을 쏟는 특정한 가까운 사람들이 있고, 그들로부터 따뜻한 감정을 돌려받기를 기대합니다.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>소통 준비도.</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>조화롭고 좋은 상태에 있습니다. 소통에 열려 있습니다.</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>소통하고 싶은 욕구와 아직 소통할 준비가 되지 않은 상태 사이에서 갈등을 겪고 있습니다.</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>소통하고 싶은 욕구와 물러나고 싶은 마음 사이에서 강한 갈등을 겪고 있거나, 속마음을 말하는 것이 불가능하게 느껴집니다.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>매우 지쳐 있고 심리·정서적으로 소진되었을 수 있으며 소통할 준비가 되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>사회와 소통하려는 욕구: 누군가 들어 주고 공개적으로 자신을 표현하고 싶어 합니다.</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>가까운 사람들하고만 소통하고 싶은 욕구, 또는 그중 한 사람에게 중요한 말을 하고 싶은 욕구.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>의식과 잠재의식의 균형.</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>조화롭고 차분한 상태에 있으며 자신의 직관을 신뢰합니다.</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>위험을 감지하여 불안해하고 있거나, 중요한 결정을 앞두고 있습니다.</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>공황 발작이 일어나기 쉬운 상태일 수 있습니다.&lt;br&gt;막연한 두려움이 많은 힘을 앗아 갑니다.</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>특정 대상에 대해 비합리적인 두려움을 느끼고 있거나, 너무 지쳐서 내면의 목소리에 귀 기울이지 못합니다.</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>사회나 업무와 관련된 불확실한 조건에서 상황의 전개를 예측하거나 결정을 내려야 할 필요에 집중함.</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>개인적 목표와 관련된 불확실한 조건에서 상황의 전개를 예측하거나 결정을 내려야 할 필요에 집중함.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>지적 집중 수준.</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>지적 집중이 필요한 구체적인 과제나 활동이 있으며 그 집중을 유지할 수 있습니다.</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>천성적으로 변화가 매우 많거나, 주의가 여러 과제로 나뉘어 있습니다.</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>집중력이 흐트러지고 산만한 상태입니다. 생각이 이것저것으로 옮겨 다닙니다.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>매우 지쳐서 지적인 활동을 할 수 없습니다.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>업무나 사회적으로 중요한 목적을 위해 과제에 지적으로 집중해야 할 필요가 있습니다.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>개인적인 목적을 위해 과제에 지적으로 집중해야 하거나, 그 사명이 그 사람을 고무시킵니다.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>정신역동 수준</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>정신역동이 안정적이며 신경계가 튼튼합니다. 조건이 바뀌어도 상태를 유지합니다.</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>정신역동이 불안정합니다. 변동성이 높고 신경계가 약합니다. 측정할 때마다 상태가 크게 달라집니다.</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>정신역동이 유연합니다. 빠르게 적응하지만 상태가 주변 상황에 좌우됩니다.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>신경역학적 특성</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>균형 잡힌 상태에 있습니다. 익숙한 과제라면 무엇이든 쉽게 해낼 수 있으며, 활발한 활동과 집중이 필요한 활동 모두 가능합니다.</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>흥분 과정 우세</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>과활동과 강한 정서적 흥분 상태에 있습니다. 멈추고 쉬기가 어렵습니다.</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>쉽게 움직이기 시작하여 금방 행동에 나설 수 있지만, 시작한 일을 끝내기는 어려울 수 있습니다.</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>억제 과정 우세</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>강하게 억제된 상태입니다. 어떤 활동이든 시작하는 데 많은 노력이 필요합니다.</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>높은 집중력과 끈기가 필요한 정적인 활동을 선호하는 경향이 있습니다.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>%1 장치를 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>지금 장치를 컴퓨터에 연결하십시오.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>보정에 실패했습니다!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>금속 실린더의 위치와 보정 와이어 양쪽 끝의 접촉 상태를 확인한 후 다시 시도하십시오. 이 메시지가 다시 나타나면 판매점에 문의하십시오.</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>결과를 준비하는 중</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>잠시 기다려 주십시오. 시간이 조금 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>손가락을 다시 계산하는 중</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>측정이 완료되었습니다. 제출하려면 &lt;b&gt;분석&lt;/b&gt;을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>%1초 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>데이터 계산 중 오류가 발생했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>손가락 이미지가 들어 있는 폴더를 선택하십시오</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;을(를) 장치 렌즈 위에 올려놓고 스페이스바를 누르거나 &lt;b&gt;측정&lt;/b&gt;을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>금속 실린더 삽입물을 꺼내고 유리 전극 주변을 환기한 다음 금속 실린더 삽입물을 다시 끼우십시오.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>%n초 후에 다음 주기가 시작됩니다</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>이미지 없음</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>보정이 완료되었습니다.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>장치가 재설정되었습니다.</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>팬(%1)</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>팬</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>보정 데이터가 없거나 오래되었습니다. 보정을 진행하십시오.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>메모 추가</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>장치 선택</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>레이블 추가</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;잠시 기다려 주십시오. 배경을 평가하는 중입니다.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>전체 측정</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>&lt;b&gt;오른손 엄지(1R)&lt;/b&gt;를 전극에 대십시오.&lt;br /&gt;&lt;br /&gt;그런 다음 &lt;b&gt;측정&lt;/b&gt; 단추를 누르십시오.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>자동 청소</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>청소</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>타원 위로</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>스트레스 측정</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>&lt;b&gt;오른손 엄지&lt;/b&gt;를 장치 렌즈 위에 올려놓고 스페이스바를 누르거나 &lt;b&gt;측정&lt;/b&gt;을 클릭하십시오.</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>한 손가락 측정</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>측정할 손가락을 선택하십시오</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>손가락을 장치 렌즈 위에 올려놓고 스페이스바를 누르거나 &lt;b&gt;측정&lt;/b&gt;을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>연속 측정</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>금속 실린더를 장치의 렌즈 창에 넣고 &lt;b&gt;시작&lt;/b&gt;을 클릭하십시오. 보정 전에 마른 천으로 유리 표면을 닦으십시오.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>이미지 미리 보기</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>오프라인 모드에서는 계산과 시각화를 사용할 수 없습니다. Varnik 측정을 오프라인으로 진행한 후 %1 소프트웨어에 로그인하여 결과를 확인하십시오.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>측정을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>레이블을 입력하십시오</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>에너지(보정)</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>물체를 장치 렌즈 위에 올려놓고 스페이스바를 누르거나 &lt;b&gt;측정&lt;/b&gt;을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>현재 손가락을 변경하고 다시 계산하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>손가락 이미지를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>카메라 없이 프로그램을 사용해 보려면 장치 선택(Ctrl+D)에서 장치 유형 “Emulator”를 선택하십시오.</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>장치 선택...</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>측정을 취소하시겠습니까? 지금까지 촬영한 모든 내용이 사라집니다.</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>분석에는 최소 %n장의 사진이 필요합니다. 지금까지 %1장 촬영했습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>전체 측정</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>스트레스 측정</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>한 손가락 측정</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>새 측정</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>오프라인 모드</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. 사람 또는 환경 이름을 입력하십시오:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>기존 사용자의 이름, 생년월일, 성별을 계정에 표시된 그대로 정확하게 입력하십시오. 새 사용자의 정보를 “오프라인으로 작업” 필드에 입력하면 다음 로그인 때 새 프로필이 자동으로 만들어집니다.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>텍스트를 입력하십시오...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>성별</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>남성</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>여성</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. 측정 유형을 선택하십시오:</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>이전 데이터 가져오기</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>추가 정보</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>이름을 입력하십시오</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>생년월일을 모두 입력하십시오</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>측정이 저장되었습니다. 결과를 보려면 소프트웨어에 로그인하여 &lt;b&gt;업로드&lt;/b&gt;를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>측정을 중지하십시오.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>모든 그림 저장</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>이미지 %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(매개변수)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(손가락)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(통계)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>그림을 저장할 폴더를 선택하십시오</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Very low</source>
        <translation>매우 낮음</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>정상</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>매우 높음</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>심혈관계</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>심장</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>결장 – 하행</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>결장 – S상</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>직장</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>맹장</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>결장 – 상행</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>결장 – 횡행</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>십이지장</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>회장</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>공장</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>췌장</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>간</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>담낭</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>뇌하수체</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>갑상선</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>부신</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>척추 – 경추부</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>척추 – 흉추부</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>척추 – 요추부</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>천골</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>미골, 소골반 영역</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>비뇨생식계</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>신장</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>귀, 코, 상악동</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>목구멍, 후두, 기관</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>충수</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>대뇌 영역(혈관)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>호흡기계</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>관상동맥</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>흉부 영역</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>송과선</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>시상하부</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>신경계</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>면역계</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>비장</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>오른쪽 눈</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>왼쪽 눈</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>턱, 치아</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>대뇌 영역(피질)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>복부 영역</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>눈</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>전립선</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>비뇨생식계(왼쪽)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>비뇨생식계(오른쪽)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>왼쪽 신장</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>오른쪽 신장</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>호흡기계(왼쪽)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>호흡기계(오른쪽)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>흉부 영역(왼쪽)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>흉부 영역(오른쪽)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>머리</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>내분비계</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>근골격계</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>소화기계</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>심장의 음</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>폐의 음</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>간의 음</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>비장의 음</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>신장의 음</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>심포의 음</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>소장의 양</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>대장의 양</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>담낭의 양</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>위의 양</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>삼초의 양</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>방광의 양</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>바타</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>피타</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>카파</translation>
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
        <translation>미골</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>중절치(오른쪽 위)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>측절치(오른쪽 위)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>송곳니(오른쪽 위)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>제1소구치(오른쪽 위)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>제2소구치(오른쪽 위)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>제1대구치(오른쪽 위)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>제2대구치(오른쪽 위)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>제3대구치(사랑니)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>중절치(왼쪽 위)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>측절치(왼쪽 위)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>송곳니</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>제1소구치(왼쪽 위)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>제2소구치(왼쪽 위)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>제1대구치(왼쪽 위)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>제2대구치(왼쪽 위)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>절치(왼쪽 아래, 중절치)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>절치(왼쪽 아래, 측절치)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>송곳니(왼쪽 아래)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>제1소구치(왼쪽 아래)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>제2소구치(왼쪽 아래)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>제1대구치(왼쪽 아래)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>제2대구치(왼쪽 아래)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>절치(오른쪽 아래, 중절치)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>측절치(오른쪽 아래)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>송곳니(오른쪽 아래)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>제1소구치(오른쪽 아래)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>제2소구치(오른쪽 아래)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>제1대구치(오른쪽 아래)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>제2대구치(오른쪽 아래)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>유선, 호흡기계</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>심장의 음</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- blood circulation&lt;br /&gt;- heart rhythm&lt;br /&gt;- consciousness and sleep&lt;br /&gt;Highest activity: 11-13 h&lt;br /&gt;Lowest activity: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the seat of the mind. Imbalance shows as palpitations, chest tightness, poor sleep, restlessness and excitability, or as sadness and a lack of joy. In balance it gives warmth, clear thinking and calm joy in contact with other people.&lt;br /&gt;</source>
        <translation>오행: 화&lt;br /&gt;관장:&lt;br /&gt;- 혈액 순환&lt;br /&gt;- 심장 박동 리듬&lt;br /&gt;- 의식과 수면&lt;br /&gt;가장 활발한 시간: 11~13시&lt;br /&gt;가장 약한 시간: 23~1시&lt;br /&gt;&lt;!-- sep --&gt;심장 경락은 혈액과 혈관을 다스리며 정신이 머무는 자리입니다. 불균형은 두근거림, 가슴 답답함, 수면 부족, 안절부절못함과 흥분하기 쉬움, 또는 슬픔과 기쁨의 결핍으로 나타납니다. 균형을 이루면 따뜻함, 맑은 사고, 사람들과의 교류에서 오는 차분한 기쁨을 줍니다.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>폐의 음</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>오행: 금&lt;br /&gt;관장:&lt;br /&gt;- 호흡&lt;br /&gt;- 피부와 체모&lt;br /&gt;- 외부 영향에 대한 방어&lt;br /&gt;가장 활발한 시간: 3~5시&lt;br /&gt;가장 약한 시간: 15~17시&lt;br /&gt;&lt;!-- sep --&gt;폐 경락은 호흡과 공기에서 받아들이는 에너지를 다스리며 피부에 보호 에너지를 퍼뜨립니다. 불균형은 기침, 호흡 곤란, 잦은 감기, 건조한 피부, 비탄과 위축으로 나타납니다. 균형을 이루면 깊은 호흡, 좋은 저항력, 내려놓는 능력을 줍니다.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>간의 음</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>오행: 목&lt;br /&gt;관장:&lt;br /&gt;- 혈액 저장&lt;br /&gt;- 에너지의 원활한 흐름&lt;br /&gt;- 힘줄과 눈&lt;br /&gt;가장 활발한 시간: 1~3시&lt;br /&gt;가장 약한 시간: 13~15시&lt;br /&gt;&lt;!-- sep --&gt;간 경락은 온몸의 에너지가 흐르도록 하고 쉬는 동안 혈액을 저장합니다. 불균형은 과민함과 분노, 두통, 근육 긴장, 눈의 피로, 불규칙한 소화로 나타납니다. 균형을 이루면 유연성, 실행되는 계획, 고른 기분을 줍니다.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>비장의 음</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>오행: 토&lt;br /&gt;관장:&lt;br /&gt;- 소화와 흡수&lt;br /&gt;- 근육과 팔다리&lt;br /&gt;- 혈액을 혈관 안에 유지&lt;br /&gt;가장 활발한 시간: 9~11시&lt;br /&gt;가장 약한 시간: 21~23시&lt;br /&gt;&lt;!-- sep --&gt;비장 경락은 음식을 에너지와 혈액으로 바꾸어 온몸으로 나릅니다. 불균형은 더부룩함, 식후 피로, 무거운 팔다리, 멍이 잘 드는 것, 맴도는 걱정으로 나타납니다. 균형을 이루면 좋은 식욕, 탄탄한 근육, 맑고 집중된 정신을 줍니다.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>신장의 음</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>오행: 수&lt;br /&gt;관장:&lt;br /&gt;- 수분 균형&lt;br /&gt;- 뼈, 치아, 청력&lt;br /&gt;- 성장과 생식&lt;br /&gt;가장 활발한 시간: 17~19시&lt;br /&gt;가장 약한 시간: 5~7시&lt;br /&gt;&lt;!-- sep --&gt;신장 경락은 다른 모든 장기가 끌어 쓰는 타고난 에너지 비축분을 간직합니다. 불균형은 허리와 무릎의 약화, 차가운 발, 귀울림, 잦은 소변, 두려움으로 나타납니다. 균형을 이루면 지구력, 의지력, 노년까지 이어지는 힘을 줍니다.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>심포의 음</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>오행: 화&lt;br /&gt;관장:&lt;br /&gt;- 심장 보호&lt;br /&gt;- 순환&lt;br /&gt;- 정서적 관계&lt;br /&gt;가장 활발한 시간: 19~21시&lt;br /&gt;가장 약한 시간: 7~9시&lt;br /&gt;&lt;!-- sep --&gt;심포 경락은 외부와 내부의 충격으로부터 심장을 지키고 다른 사람과의 친밀함을 다스립니다. 불균형은 가슴 압박감, 스트레스 시의 두근거림, 상처받은 감정, 마음을 열기 어려움으로 나타납니다. 균형을 이루면 따뜻하고 믿음 있는 관계와 정서적 보호를 줍니다.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>소장의 양</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>오행: 화&lt;br /&gt;관장:&lt;br /&gt;- 맑은 것과 탁한 것의 분리&lt;br /&gt;- 음식의 흡수&lt;br /&gt;- 판단의 명료함&lt;br /&gt;가장 활발한 시간: 13~15시&lt;br /&gt;가장 약한 시간: 1~3시&lt;br /&gt;&lt;!-- sep --&gt;소장 경락은 몸이 받아들이는 음식과 인상을 모두 가려냅니다. 불균형은 복통, 흡수 불량, 어깨와 목의 통증, 무엇이 중요한지 구별하기 어려움으로 나타납니다. 균형을 이루면 건전한 판단력과 좋은 소화를 줍니다.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>대장의 양</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>오행: 금&lt;br /&gt;관장:&lt;br /&gt;- 배설&lt;br /&gt;- 결장의 수분 흡수&lt;br /&gt;- 내려놓기&lt;br /&gt;가장 활발한 시간: 5~7시&lt;br /&gt;가장 약한 시간: 17~19시&lt;br /&gt;&lt;!-- sep --&gt;대장 경락은 몸에 더 이상 필요 없는 것을 없앱니다. 불균형은 변비나 설사, 피부 문제, 치통, 코막힘, 과거에 대한 집착으로 나타납니다. 균형을 이루면 가벼움과 새로운 것을 맞이할 준비를 줍니다.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>담낭의 양</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>오행: 목&lt;br /&gt;관장:&lt;br /&gt;- 담즙 분비&lt;br /&gt;- 결정&lt;br /&gt;- 몸의 옆면&lt;br /&gt;가장 활발한 시간: 23~1시&lt;br /&gt;가장 약한 시간: 11~13시&lt;br /&gt;&lt;!-- sep --&gt;담 경락은 간을 돕고 결정할 용기를 줍니다. 불균형은 입안의 쓴맛, 지방 소화 불량, 관자놀이의 편두통, 몸의 옆면을 따라 나타나는 통증, 우유부단으로 나타납니다. 균형을 이루면 용기와 빠르고 건전한 결정을 줍니다.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>위의 양</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>오행: 토&lt;br /&gt;관장:&lt;br /&gt;- 음식을 받아들이고 숙성시킴&lt;br /&gt;- 식욕&lt;br /&gt;- 음식을 아래로 내려보냄&lt;br /&gt;가장 활발한 시간: 7~9시&lt;br /&gt;가장 약한 시간: 19~21시&lt;br /&gt;&lt;!-- sep --&gt;위 경락은 음식을 받아들여 비장을 위해 준비합니다. 불균형은 속쓰림, 메스꺼움, 트림, 지나치거나 부족한 식욕, 다리 앞쪽의 통증으로 나타납니다. 균형을 이루면 건강한 식욕과 잘 영양 공급된 느낌을 줍니다.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>삼초의 양</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>오행: 화&lt;br /&gt;관장:&lt;br /&gt;- 체온&lt;br /&gt;- 수분의 통로&lt;br /&gt;- 세 체강의 조화&lt;br /&gt;가장 활발한 시간: 21~23시&lt;br /&gt;가장 약한 시간: 9~11시&lt;br /&gt;&lt;!-- sep --&gt;삼초 경락은 가슴, 윗배, 아랫배를 연결하고 그 온기와 수분의 균형을 유지합니다. 불균형은 몸 일부의 냉감이나 열감, 부종, 감기에 잘 걸리는 경향, 변화에 대한 약한 적응력으로 나타납니다. 균형을 이루면 고른 체온과 좋은 적응력을 줍니다.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>방광의 양</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>오행: 수&lt;br /&gt;관장:&lt;br /&gt;- 소변의 저장과 배출&lt;br /&gt;- 등과 척추&lt;br /&gt;- 신경계&lt;br /&gt;가장 활발한 시간: 15~17시&lt;br /&gt;가장 약한 시간: 3~5시&lt;br /&gt;&lt;!-- sep --&gt;방광 경락은 등 전체를 따라 흐르며 모든 장기의 경혈에 닿습니다. 불균형은 요통, 목의 뻣뻣함, 잦거나 아픈 소변, 긴장, 겁 많음으로 나타납니다. 균형을 이루면 이완된 등, 안정된 신경, 회복탄력성을 줍니다.&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>페이지 설정</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>공통</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>페이지 크기</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>여백</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래쪽</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>페이지 번호</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>페이지 번호 표시</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>세로 위치</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>가로 위치</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>머리글 및 바닥글</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>머리글</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>바닥글</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1×%2mm(%3×%4인치)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1인치</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>이미지 선택</translation>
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
        <translation>손가락</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>에너지 측정 분석</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(매개변수)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(에너지 측정 분석)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(손가락)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>생활 방식</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>척추뼈</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>치아</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>에니어그램</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>음양</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>장기와 시스템</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>손가락과 섹터</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>옵션을 하나 이상 선택하십시오</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>음양</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>장기와 시스템</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>손가락과 섹터</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>그림을 회색조로 변환할 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>읽을 그림이 없습니다.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>그림을 읽을 수 없습니다. 형식이나 크기를 인식할 수 없습니다.</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>그림의 크기가 %1 x %2픽셀로 되어 있습니다. %3 x %3보다 큰 그림은 읽지 않습니다.</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>%1 x %2픽셀 그림을 읽지 않았습니다. 앞서 읽은 그림과 합치면 한 파일의 그림이 디코딩 후 사용할 수 있는 %3MiB를 넘게 됩니다.</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>그림을 디코딩할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>그림 파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>쓸 그림이 없습니다.</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>그림을 읽지 않습니다. 데이터가 헤더에 적힌 %1 x %2픽셀 크기와 맞지 않습니다.</translation>
    </message>
</context>
<context>
    <name>PlotNavigator</name>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X축 배율 늘리기</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X축 배율 줄이기</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y축 배율 늘리기</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y축 배율 줄이기</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>처음으로</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>끝으로</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>목록이 비어 있음</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;일반&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;파일 이름&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;생성 시각&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;수정 시각&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;사용자 정보&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;이름&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;성별&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>남성</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>여성</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;생년월일&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;메모 추가&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>이름을 입력하십시오</translation>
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
        <translation>디스크 여유 공간 부족</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1에 추가 여유 공간이 필요합니다. 오래되었거나 불필요한 파일을 삭제하여 디스크 공간을 확보하십시오.

여유 공간 %2(%3)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel 파일 (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV로 내보내기</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>파일 %1을(를) 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>바이트</translation>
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
        <translation>오류</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>“%1”을(를) 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
</context>
<context>
    <name>QVReport</name>
    <message>
        <source>List empty</source>
        <translation>목록이 비어 있음</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>선택...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>기타...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>장치가 연결됨</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>장치 연결이 끊어짐</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>호스트에 연결하는 중</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>원격 연결이 설정됨</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>원격 연결이 닫힘</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>연결 오류: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>바이트 읽는 중... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>바이트 쓰는 중... %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>이미지 처리 매개변수 설정...</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>웹 서비스에서 이 측정을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>이 측정은 아직 계산되지 않았습니다.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>웹 서비스에서 이 측정을 계산할 수 없습니다.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>웹 서비스에서 이 측정을 계산할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>이 측정이 아직 계산되지 않았거나 웹 서비스가 사용 중입니다. 잠시 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>웹 서비스가 다운로드를 거부했습니다. 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>웹 서비스에서 이 측정을 보낼 수 없습니다(오류 %1).</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>웹 서비스가 제시간에 응답하지 않았습니다. 인터넷 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>웹 서비스에 연결할 수 없습니다. 인터넷 연결을 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare.html</translation>
    </message>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full.html</translation>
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
        <translation>이미지 크기 조정</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>이미지 너비</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>이미지 높이</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>비율 유지</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>좌</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>우</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>서버에서 측정을 만들 수 없습니다. 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>로그인 ID 또는 암호가 잘못되었습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>암호가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>액세스가 거부되었습니다.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>인터넷 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>서버가 측정 생성을 거부했습니다(오류 %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>서버 연결 중 오류가 발생했습니다.
인터넷 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>서버가 손가락 이미지를 받지 않았습니다(오류 %1).</translation>
    </message>
    <message>
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>1초마다</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>2초마다</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>3초마다</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>4초마다</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>5초마다</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>10초마다</translation>
    </message>
    <message>
        <source>Every 20 seconds</source>
        <translation>20초마다</translation>
    </message>
    <message>
        <source>Every 30 seconds</source>
        <translation>30초마다</translation>
    </message>
    <message>
        <source>Every 60 seconds</source>
        <translation>60초마다</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>동적</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>손가락 그림을 디스크에 저장할 수 없습니다: %1
그림은 메모리에 보관되며 다음 그림과 함께 저장됩니다. 디스크 공간을 확보하십시오.</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>%n초의 준비 시간이 끝나기 전에 실행이 종료되었습니다. 기록된 것이 없으므로 저장된 것도 없습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1이(가) 없습니다</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>시작할 수 없습니다</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>신호 %1(으)로 종료되었습니다</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>종료 코드 %1(으)로 종료되었습니다</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>장치 선택</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>목록에서 선택:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>장치 유형</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>장치 이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>선택한 장치:
%1(%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>적합한 장치를 선택하십시오</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>폴더 이름을 입력하십시오</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>올바른 폴더를 선택하십시오</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>큰 도구 모음 아이콘</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>신경 중추</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>컬러 보기</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>간단히 보기</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>플롯</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>플롯 매개변수</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>눈금</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>정밀도</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>초 표시</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>점 표시</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>기본 탭</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>비교 탭</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>레이블 색</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>선택 항목 색</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>colour theme</comment>
        <translation>어둡게</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>그림 공유</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Please enter email address</source>
        <translation>이메일 주소를 입력하십시오</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>받는 사람의 이메일 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>이메일 주소가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>공유 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>메시지를 보냈습니다.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>왼쪽 맞춤</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>가운데 맞춤</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>오른쪽 맞춤</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>글꼴 색</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>글꼴 선택</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>작은 편집기</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>차크라 음악</translation>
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
        <translation>생활 방식</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>아래</translation>
    </message>
</context>
<context>
    <name>TimeSeriesWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>레이블 편집</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>모두 인쇄</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>선택 항목 저장</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>선택 항목을 새 파일에 저장</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>선택 항목 인쇄</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>선택한 샘플로 그 원본 측정을 대체할 수 없습니다. 다른 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>선택 항목을 잘라내시겠습니까?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>파일이 수정되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Physical cycle</source>
        <translation>신체 주기</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>감정 주기</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>지성 주기</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>기간:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>자동 배율</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>스트레스</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>바이오리듬</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>장치 조정</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>업데이트 프로그램 %1을(를) 시작할 수 없습니다: %2. Lumivex는 계속 실행됩니다.</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>업로드되지 않음</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>업로드됨</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>업로드하는 중...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>오프라인 측정</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>파일 %1을(를) 불러오는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>로그인 ID 또는 암호가 잘못되었습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>암호가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>측정 데이터가 잘못되어 계산할 수 없습니다.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>액세스가 거부되었습니다.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>인터넷 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>서버 연결 중 오류가 발생했습니다. 인터넷 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>측정을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>전체 측정</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>한 손가락</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>스트레스 측정</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>긴장 모드</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>동적</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>에너지 측정 분석</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>척추뼈</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Invalid video file name, frame rate or frame size</source>
        <translation>동영상 파일 이름, 프레임 속도 또는 프레임 크기가 잘못되었습니다</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>동영상 파일 %1을(를) 준비할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>%1은(는) 읽을 수 있는 동영상이 아닙니다</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>전체 파일 수 100 / 크기 400Mb / 여유 공간 10Gb</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>프레임 내보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>프레임을 내보내는 중입니다. 잠시 기다려 주십시오</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>전체 파일 수: &lt;b&gt;%1&lt;/b&gt;(&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>여유 공간: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>동영상을 저장할 폴더를 선택하십시오</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>다음 동영상은 저장되지 않았습니다(같은 이름의 파일이 이미 있을 수 있습니다):
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>파일 “%1”의 프레임을 내보내는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>다음 동영상을 삭제할 수 없습니다:
%1</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1 파일 (*.lvd);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>측정을 다른 이름으로 저장</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>손가락 보기</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>섹터 표시</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>윤곽선 표시</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>타원 크기</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>내부 원 반지름</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>면적(보정)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>에너지(보정), ×10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>평균 발광 강도</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>내부 노이즈</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>내부 노이즈, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>내부 윤곽선 길이</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>내부 윤곽선 반지름</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>외부 윤곽선 길이</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>외부 윤곽선 반지름</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>엔트로피 계수</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>형태 계수</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>스펙트럼 매개변수</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>최대 강도</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>최소 강도:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>평균 강도:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>최고 강도:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>스펙트럼 폭:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>히스토그램 위치</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>픽셀 수:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>블랙 레벨</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>방전 에너지</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>출력 수준</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>앞당김</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>등치선</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>모든 섹터</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>손가락 그림 저장</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;면적&lt;/b&gt; – 대상이 만들어 낸 광양자의 양(컴퓨터 단위: 픽셀).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;면적(보정)&lt;/b&gt; – LUMIVEX 그램의 발광 면적과 보정 실린더의 발광 면적의 비율(섹터 또는 전체 이미지).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;정규화 면적&lt;/b&gt; – LUMIVEX 그램 면적과 내부 타원 면적의 비율.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;강도&lt;/b&gt; – 빛 방출의 평균 에너지(컴퓨터 단위).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;내부 노이즈&lt;/b&gt; – LUMIVEX 그램 내부 윤곽선 안의 빛의 양으로, 생체 활동의 특성을 나타냅니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;에너지&lt;/b&gt; – 빛의 에너지(10&lt;sup&gt;-2&lt;/sup&gt; 줄 단위).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;에너지(보정)&lt;/b&gt; – 섹터의 각도 크기에 맞춰 보정한 에너지.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC(엔트로피 계수)&lt;/b&gt; – LUMIVEX 그램의 외부 윤곽선과 내부 윤곽선의 비율.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;FC(형태 계수)&lt;/b&gt; – 다음 공식으로 계산합니다: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S. 여기서 L은 LUMIVEX 그램 외부 윤곽선의 길이이고 S는 LUMIVEX 그램의 면적입니다.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>섹터 또는 전체 이미지에 대해 계산된 매개변수의 기준값.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>에너지(보정)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>매우 낮음</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>최적</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>약간 높음</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>로그 보기</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>검색어 입력...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>앞으로 검색</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>뒤로 검색</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>대/소문자 구분</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>단어 단위로</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>The log file %1 could not be emptied.</source>
        <translation>로그 파일 %1을(를) 비울 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>프로그램 창(프로그램 옆의 모듈 %1)을 불러올 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>XlsxWriterLibrary</name>
    <message>
        <source>XLSX tables</source>
        <translation>XLSX 표</translation>
    </message>
</context>
<context>
    <name>YinYangWidgetPrivate</name>
    <message>
        <source>Yang</source>
        <translation>양</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>음</translation>
    </message>
</context>
<context>
    <name>ZovEmulator</name>
    <message>
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>팬 켜짐</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>팬 시간 제한</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>전원</translation>
    </message>
</context>
<context>
    <name>ZovLumivex</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>블랙 레벨 [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>게인 [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>방전 에너지 [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>주파수, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>출력 수준 [0..100]</translation>
    </message>
</context>
<context>
    <name>ZovLumivex3</name>
    <message>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>장치 유형</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>출력 수준</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>앞당김</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>블랙 레벨</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>케이블</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>팬 켜짐</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>팬 시간 제한</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>왼쪽 자르기</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>사람 추가</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>성별</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>남성</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>여성</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>메모 추가</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>사람 편집</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>이름을 입력하십시오</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>생년월일을 모두(일, 월, 연도) 입력하거나 비워 두십시오</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>생년월일은 미래일 수 없습니다</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>이름은 최대 %1자까지 입력할 수 있습니다</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>메모는 최대 %1자까지 입력할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>레이블을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>줄</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>레이블 편집</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>이름을 입력하십시오</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>%1과(와) %2을(를) 같은 힘으로 올바른 위치에 눌렀는지 확인하십시오. 이미지 크기의 차이가 너무 큽니다.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>%1 손가락이 전극에 올바른 압력과 위치로 놓였는지 확인하십시오. 엄지의 내접 타원은 다른 손가락보다 작아서는 안 됩니다.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>%1 검지, 중지, 약지가 전극에 올바른 압력과 위치로 놓였는지 확인하십시오. 내접 타원의 크기는 거의 같아야 합니다.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>%1 손가락이 전극에 올바른 압력과 위치로 놓였는지 확인하십시오. 새끼손가락의 내접 타원은 다른 손가락보다 커서는 안 됩니다.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>왼쪽과 오른쪽</translation>
    </message>
    <message>
        <source>left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>%1 손가락의 파란 선의 세로 위치를 확인하십시오.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>손가락 발광의 일부가 잘렸습니다! %1 손가락을 이미지 프레임의 중앙 쪽으로 옮기십시오.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>두 손가락이 모두 올바른 위치에 있는지 확인하십시오. 이미지 크기의 차이가 너무 큽니다.</translation>
    </message>
</context>
</TS>
