<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Insira um marcador</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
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
        <translation>Editar marcador</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Insira um nome</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Energy L</source>
        <translation>Energia E</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energia D</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Fator de forma E</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Fator de forma D</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Estresse</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Predominância da energia esquerda</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Predominância da energia direita</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Resiliência</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Reserva de energia</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Equilíbrio simpático/parassimpático</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Número de órgãos em desequilíbrio (esquerda)</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Número de órgãos em desequilíbrio (direita)</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Reduzida</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Ideal</translation>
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
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Ideal</translation>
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
        <translation>Muito alto</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Excessivo</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Ideal</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Muito baixa</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Reduzida</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Ideal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Reduzida</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Média</translation>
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
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Reduzido</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Ideal</translation>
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
        <translation>Mostrar informações de depuração</translation>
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
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Detalhes da visão energética</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidade média do brilho</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Passe o mouse sobre cada imagem da visão energética para selecionar um órgão ou sistema.</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1, imagem colorida</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1, imagem em preto e branco</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>Vista esquerda</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vista direita</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Arquivos PNG (*.png)</translation>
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
        <translation>Energia</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvar como imagem</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Ver visão equilibrada</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Antes - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Depois - %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Passe o mouse sobre cada chakra para ver a descrição</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Salvar campo energético</translation>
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
        <translation>Todos os sistemas</translation>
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
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Mostrar de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Editor de scripts</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Código-fonte</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Digite para pesquisar um parâmetro…</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Executar tudo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Exportar imagens dos dedos</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>O documento foi modificado.
Deseja salvar as alterações?</translation>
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
        <translation>Salvar script</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>O script foi interrompido: ele foi executado por mais de %1 s.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Exceção não tratada na linha %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Resultados de %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selecione uma pasta para salvar as imagens</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>Não foi possível gravar as imagens:
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[%n parágrafo da saída omitido]</numerusform>
            <numerusform>[%n parágrafos da saída omitidos]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>Não foi possível iniciar o mecanismo de scripts: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>Exceção não tratada: %1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>O script foi interrompido.</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>O script foi encerrado: ele precisava de mais do que os %1 MiB de memória que o mecanismo de scripts pode usar (configuração &quot;calcscript/memoryLimit&quot;).</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>O mecanismo de scripts falhou: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>%n janela de imagem não aberta: uma execução abre no máximo %1.</numerusform>
            <numerusform>%n janelas de imagem não abertas: uma execução abre no máximo %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>O mecanismo de scripts foi encerrado junto com o script: o que as execuções anteriores guardavam foi perdido.</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>A calibração falhou. Verifique a conexão do cabo de calibração e tente novamente. Se o problema persistir, entre em contato com seu representante local.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Não é possível calibrar o dispositivo.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Erro ao calcular os dados. Tente novamente.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Posição incorreta do cilindro de titânio.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo não conectado</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensões da elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raio do círculo interno</translation>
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
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidade média do brilho</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Ruído interno</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Ruído interno, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Comprimento do contorno interno</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raio do contorno interno</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Comprimento do contorno externo</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raio do contorno externo</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficiente de entropia</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficiente de forma</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensidade máxima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensidade mínima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensidade média:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensidade de pico:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Largura do espectro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posição do histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidade:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Contagem de pixels:</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID do chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Raio da área de análise</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parâmetros do espectro</translation>
    </message>
    <message>
        <source>Capture settings</source>
        <translation>Configurações de captura</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagem original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Posição da elipse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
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
        <translation>Mostrar setores</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Redefinir a posição da elipse</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvar como imagem</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostrar contornos</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obter imagem</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parâmetros do dispositivo</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinâmica</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Gravar vídeo</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>Nenhuma ficha corresponde a “%1”.</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>Nenhuma ficha tem os marcadores escolhidos.</translation>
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
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Adicionar ficha</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtrar por marcador</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Colar medição</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Digite para pesquisar…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Excluir o usuário &lt;b&gt;%1&lt;/b&gt;?</translation>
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
        <translation>Conclusões</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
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
        <translation>Número do chakra</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Nome do chakra</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Nome do centro</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projeção no plano físico</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Palavras-chave</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Sentido associado</translation>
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
        <translation>Manifestações funcionais</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Efeito do trabalho com o chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Cor alternativa</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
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
        <translation>Centro do sistema nervoso 1</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Extremidade da coluna entre o ânus e os genitais, região do períneo</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>força vital, poder, resistência</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energia da Terra</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>olfato</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>instinto de sobrevivência, sensação de segurança, enraizamento, paciência, confiança na vida</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>coluna vertebral, ossos, pernas e pés, intestino grosso, reto, rins</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>fornece energia vital ao corpo, sustenta a resistência, a imunidade, a força dos ossos e a eliminação dos resíduos</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>fortalece a sensação de estabilidade e segurança, aumenta a resistência física e ajuda a manter a calma sob pressão</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>glândulas suprarrenais, rins, reto, intestino grosso, coluna vertebral, membros inferiores e todo o esqueleto</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>medo, insegurança, falta de energia, sensação de desenraizamento</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>ganância, teimosia, apego às coisas materiais</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Centro do sistema nervoso 2</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm abaixo do umbigo, na altura do osso púbico</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>atratividade, criatividade material</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Água</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energia da vida</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>paladar</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>emoções, sensualidade, criatividade, alegria de viver, capacidade de aceitar a mudança e o prazer</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>órgãos reprodutores, bexiga, rins, linfa</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>regula os líquidos corporais, a reprodução e a energia sexual</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>abre o acesso às emoções e aos impulsos criativos, aumenta a atratividade e ajuda a aproveitar a vida sem culpa</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>sistema reprodutor, bexiga urinária, rins, sistema linfático, equilíbrio dos líquidos corporais</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>frieza emocional, culpa, perda do desejo</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>dependência emocional, inquietação, excesso de prazeres</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Centro do sistema nervoso 3</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm acima do umbigo, plexo solar</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>vontade, persistência, poder, determinação</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fogo</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moralidade</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>visão</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>força de vontade, autoestima, poder pessoal, ambição, autodisciplina, responsabilidade</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>estômago, fígado, vesícula biliar, pâncreas, baço, intestino delgado</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>governa a digestão e o metabolismo, distribui a energia pelo corpo e mantém estável a temperatura corporal</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>desenvolve a confiança e a determinação, facilita definir metas e alcançá-las, dizer não quando necessário e agir em vez de esperar; também favorece a digestão, um peso estável e a força interior que permite à pessoa manter o próprio rumo sob a pressão dos outros</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>estômago, fígado, vesícula biliar, pâncreas, baço, intestino delgado, todo o trato digestivo</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>baixa autoestima, indecisão, dependência da opinião dos outros</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>necessidade de controle, raiva, perfeccionismo, excesso de trabalho</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Centro do sistema nervoso 4</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>centro do tórax</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>amor, bondade, compaixão, harmonia</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Ar</translation>
    </message>
    <message>
        <source>love</source>
        <translation>amor</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>órgãos do tato</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>amor, compaixão, perdão, aceitação de si mesmo e dos outros, equilíbrio emocional</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>coração, pulmões, timo, sistema circulatório, mamas, braços e mãos, parte superior das costas, ombros</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>controla o coração e a circulação sanguínea, a respiração e a defesa imunológica, e une os chakras inferiores aos superiores para que trabalhem em equilíbrio</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>abre o coração para as outras pessoas, ajuda a perdoar antigas mágoas e a aceitar-se como se é; as relações tornam-se mais calorosas e sinceras, a solidão e o ciúme perdem a força, e a pessoa se sente parte do mundo ao seu redor; no plano físico, facilita a respiração, acalma o ritmo cardíaco e favorece o sistema imunológico e a circulação do sangue</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>solidão, medo de se magoar, incapacidade de aceitar o amor</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>ciúme, amor possessivo, sacrifício de si mesmo pelos outros</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Centro do sistema nervoso 5</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azul-celeste</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>base do pescoço, timo</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>criatividade, harmonia, serenidade, autorrealização</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Éter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>criatividade</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>audição</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>autoexpressão, comunicação, sinceridade, fala criativa, capacidade de ouvir</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>garganta, glândula tireoide, cordas vocais, pescoço, boca, ouvidos</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>governa a fala e a audição, a glândula tireoide e o ritmo do metabolismo, as vias respiratórias superiores e a capacidade de expressar pensamentos e sentimentos</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>liberta a voz, ajuda a dizer a própria verdade com calma e a ser ouvido e compreendido pelos outros</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>glândulas tireoide e paratireoides, garganta, laringe, pescoço, ouvidos, vias respiratórias superiores</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>timidez, dificuldade para falar, medo de julgamento</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>tagarelice, arrogância, não ouvir os outros</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Centro do sistema nervoso 6</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>o centro do cérebro, epífise</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>sabedoria, vontade</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>mente, intuição</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuição</translation>
    </message>
    <message>
        <source>intuition, imagination, insight, clarity of thought, memory, concentration and wisdom</source>
        <translation>intuição, imaginação, discernimento, clareza de pensamento, memória, concentração e sabedoria</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>cérebro, olhos, hipófise e glândula pineal, sistema nervoso</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>governa o pensamento, a memória e a concentração, a visão e a regulação hormonal por meio da hipófise; permite à pessoa ver as ligações entre os acontecimentos, prever o seu curso e tomar decisões a tempo</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>aguça a atenção e a memória, desenvolve a intuição e a imaginação e ajuda a ver uma situação como um todo; os pensamentos ficam mais claros, o sono mais profundo, e as decisões são tomadas com menos dúvidas</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>cérebro, olhos, nariz, hipófise e glândula pineal, o sistema hormonal e a regulação central do sono e da vigília</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>confusão, memória fraca, falta de imaginação</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>viver em fantasias, dores de cabeça, excesso de pensamentos</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Centro do sistema nervoso 7</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>alto da cabeça, vértice</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>percepção cósmica, superconsciência, unidade</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>vontade, consciência, criatividade</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>mente coletiva</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>espiritualidade, sentimento de unidade, consciência superior, paz interior, sentido da vida</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>córtex cerebral, sistema nervoso central, glândula pineal, pele</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>liga a pessoa ao todo, dá sentido e propósito, regula os ritmos do corpo por meio da glândula pineal e coordena o trabalho de todos os outros centros e do sistema nervoso</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>traz paz interior e a sensação de fazer parte de algo maior; a pessoa encontra sentido no que faz, as preocupações perdem o domínio, e a energia de todos os outros chakras é reunida e direcionada para o crescimento e a criação</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>córtex cerebral, sistema nervoso central e periférico, glândula pineal, pele, os ritmos diários de sono e atividade e a coordenação do corpo como um todo</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>apatia, perda de sentido, isolamento</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>desligamento da vida cotidiana, orgulho espiritual</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>Centros do sistema nervoso autônomo</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Órgãos e sistemas controlados:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Aspectos psicológicos:</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>A abordagem psicossomática</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>O software Lumivex mostra a energia do corpo na forma de sete centros situados ao longo da coluna vertebral: os chakras da medicina ayurvédica. Os setores dos chakras diferem dos setores dos dedos usados para os órgãos e sistemas: cada chakra reúne os setores de vários dedos que a tradição ayurvédica lhe atribui.</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>O tamanho de um centro mostra a energia dos seus setores. O equilíbrio de um centro é a diferença entre a mão esquerda e a direita: um centro deslocado para um lado recebe mais energia dessa mão.</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>Os corredores em volta do eixo mostram o quanto um centro se desvia da norma: dentro do corredor cinza ou verde o desvio é normal, no corredor amarelo é médio e no corredor vermelho é alto.</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>Um desvio para o lado esquerdo da imagem indica introversão, um voltar-se para dentro da energia do centro; um desvio para o lado direito indica extroversão, uma expressão dessa energia para fora. Os dois extremos são descritos abaixo para cada chakra.</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>Chakra %1 (%2)</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>Introversão extrema:</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>Extroversão extrema:</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Aplicação</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>Erro: não é possível iniciar o deslocamento de tom.</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>Erro: não é possível acessar o fluxo de entrada para leitura</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>O arquivo de entrada usa uma codificação não suportada.</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>Erro: a amostra de som dura mais de quatro minutos.</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>Erro: o arquivo “%1” não contém som.</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>Erro: não é possível acessar o fluxo do arquivo de saída.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>Erro: não é possível abrir o arquivo “%1” para gravação.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>Erro: não é possível abrir o arquivo “%1” para leitura.</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>Erro ao gravar um arquivo WAV.</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
Somente arquivos WAV com amostras de 8 ou 16 bits são suportados. Não é possível abrir um arquivo WAV com amostras de %1 bits. </translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>O arquivo de entrada está corrompido ou não é um arquivo WAV</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>Erro: WavInFile::read(char*, int) funciona somente com amostras de 8 bits.</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>Erro: WavOutFile::write(const char*, int) aceita somente amostras de 8 bits.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Assimetria</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Energia média</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Informações do centro nervoso</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Informações do chakra</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Em relação aos outros</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Vida social</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Extrovertido</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Lar</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Em relação a si mesmo</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Emoções internas</translation>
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
        <translation>Dinâmica dos chakras</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Assimetria do chakra %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagem original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energia</translation>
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
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Ao comparar três medições consecutivas, você obtém informações adicionais com uma análise do estado psicoemocional.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Remover da comparação?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Criado (duração)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Very low</source>
        <translation>Muito baixo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ideal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Muito alto</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvar como imagem</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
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
        <translation>Nuvem</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Características neurodinâmicas</translation>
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
        <translation>Análise</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilíbrio</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama de energia</translation>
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
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodinâmica</translation>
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
        <translation>Médio</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Visão colorida</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nervosos</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energia esquerda</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energia frontal</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energia direita</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Alinhamento dos chakras</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Alinhamento dos centros nervosos</translation>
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
        <translation>Comparar %1 - nuvem</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Comparar %1 - estatísticas</translation>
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
        <translation>Equilíbrio %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Comparar campos</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Arquivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Comparar parâmetros</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Carregando… (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagem inteira</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>dedo</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Reserva de energia</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Não mostrar esta mensagem novamente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Visualização de impressão</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvar como imagem</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Arquivos PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Não é possível abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>O arquivo não contém nenhuma medição.</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>O arquivo não contém informações da medição.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>Não foi possível ler %n imagem do arquivo:</numerusform>
            <numerusform>Não foi possível ler %n imagens do arquivo:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>e mais %n.</numerusform>
            <numerusform>e mais %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energético</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Estilo de vida</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>Desvio de energia</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desvio</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vértebras</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilíbrio</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dentes</translation>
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
        <translation>Órgãos e sistemas</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Órgão</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Dedo</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dedos e setores</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Setor</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>O arquivo tem %1 bytes; arquivos com mais de %2 bytes não são abertos (data/maxFileSize).</translation>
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
        <translation>Filtro de data</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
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
        <translation>Configuração do dispositivo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolinha</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Controle de qualidade</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvar como imagem</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Imagem não filtrada</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagem original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energia</translation>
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
        <translation>Mostrar o centro da imagem</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Centro da imagem (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensões da elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raio do círculo interno</translation>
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
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidade média do brilho</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Comprimento do contorno interno</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raio do contorno interno</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Comprimento do contorno externo</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raio do contorno externo</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficiente de entropia</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficiente de forma</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia do setor superior, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia do setor inferior, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia do setor esquerdo, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia do setor direito, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Diferença superior/inferior, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Diferença esquerda/direita, %</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parâmetros do espectro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensidade máxima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensidade mínima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensidade média:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensidade de pico:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Largura do espectro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posição do histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidade:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Contagem de pixels:</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Elipse interna</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Balanço energético</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Controle de carga</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Conectando… Aguarde.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informações do dispositivo</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID do chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtro de ruído</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obter imagem</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Ler parâmetros</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Série de medições</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Número de imagens</translation>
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
        <translation>Parâmetros do dispositivo</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo não conectado</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Em andamento…</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sem imagem</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Retire o cilindro metálico, ventile a área ao redor do eletrodo de vidro e recoloque o cilindro metálico.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>O próximo ciclo começará em %n segundo</numerusform>
            <numerusform>O próximo ciclo começará em %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Raio interno incorreto: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Balanço energético incorreto entre a parte superior e a inferior da imagem: %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Balanço energético incorreto entre a parte esquerda e a direita da imagem: %1% (%2/%3)</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Novo valor definido: %1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Os parâmetros não existem</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Controle de qualidade aprovado.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Interrompa o controle de qualidade.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Informações do dispositivo</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Carregando as informações do dispositivo…</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Erro ao carregar os dados</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID do chip</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Data de ativação</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Data da última captura</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Data da última calibração</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Número total de medições</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Número total de capturas</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar alterações</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definido pelo usuário</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Insira um nome</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Já existe uma predefinição com este nome.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Excluir a predefinição?</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Olho direito</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Ouvido direito, nariz, seio maxilar</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Mandíbula, dentes do lado direito</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Glândula tireoide, garganta, laringe, traqueia</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Mandíbula, dentes do lado esquerdo</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Ouvido esquerdo, nariz, seio maxilar</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Olho esquerdo</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebral (córtex)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Coluna - região cervical</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Coluna - região torácica</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Coluna - região lombar</translation>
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
        <translation>Cóccix, região da pelve menor, próstata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Cóccix, região da pelve menor</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Apêndice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Cólon ascendente</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Cólon transverso</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Região torácica, sistema respiratório</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema imunológico</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vesícula biliar</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Fígado</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rim direito</translation>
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
        <translation>Hipófise</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glândula tireoide</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pâncreas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Glândula suprarrenal</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Sistema urogenital</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Baço</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervoso</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotálamo</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epífise</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodeno</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Íleo</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Sistema respiratório</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glândulas mamárias, sistema respiratório</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Coração</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vasos coronários</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Cólon descendente</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Cólon sigmoide</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Reto, próstata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Reto</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rim esquerdo</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Região abdominal</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Parte esquerda do coração</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Jejuno</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Parte direita do coração</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagem inteira</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Mostrar rótulos</translation>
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
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Associado aos elementos</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Governa</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Relacionado aos seguintes órgãos</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Os sinais de desequilíbrio podem incluir</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Para equilibrar, o Ayurveda recomenda</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Desvio de energia</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desvio</translation>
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
        <translation>ar e éter (espaço)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>o movimento, incluindo a respiração, a circulação e os impulsos nervosos</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>cólon, cérebro, coxas, ossos, rim, bexiga urinária, pâncreas</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>ansiedade, pele seca, prisão de ventre, sono agitado</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>alimentos quentes, úmidos e que dão estabilidade, uma rotina diária regular, massagem com óleo e descanso suficiente</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>fogo e água</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>a digestão, o metabolismo e a produção de energia</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>intestino delgado, fígado, baço, vesícula biliar, rim, coração, pâncreas</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>irritabilidade, inflamação, azia, superaquecimento</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>alimentos refrescantes, como frutas doces e verduras de folha, moderação no trabalho, tempo na natureza e exercícios tranquilos</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>terra e água</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>a estrutura e a lubrificação do corpo</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>estômago, pulmões, pericárdio, triplo aquecedor, bexiga urinária, pâncreas</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>letargia, ganho de peso, congestão, apego, digestão lenta</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>alimentos leves, quentes e condimentados, exercícios vigorosos regulares, variedade e acordar cedo</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>O Ayurveda reconhece três energias fundamentais, os doshas, que governam as funções fisiológicas e psicológicas do corpo: Vata, Pitta e Kapha. Cada pessoa tem uma combinação única deles, definida no nascimento, que o Ayurveda chama de constituição ou Prakriti. Ela molda a estrutura do corpo, o metabolismo e o temperamento. O estilo de vida, a alimentação, a estação do ano, a idade e o estresse afastam os doshas desse equilíbrio natural, e o Ayurveda considera esses desequilíbrios a raiz da maioria dos problemas de saúde. Os valores abaixo mostram o quanto cada dosha se desvia do seu estado de equilíbrio.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Desvio de energia</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Informações do dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>Não foi possível salvar o arquivo baixado neste computador.</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>O download desta medição foi interrompido. Verifique a conexão com a internet e tente novamente.</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Cor da fonte</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Plano de fundo</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Inserir imagem</translation>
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
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>Não há nenhuma pasta onde gravar o documento.</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>Editar imagem</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Cor de preenchimento</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>Editar imagem do dedo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamanho do pincel</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Editar elipse</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Redefinir elipse</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Editar medição offline</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Very low</source>
        <translation>Muito baixo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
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
        <translation>Muito alto</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Órgão</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>energia</translation>
    </message>
    <message>
        <source>left</source>
        <translation>esquerda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>direita</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS esquerda</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS direita</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama de energia</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desvio</translation>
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
        <translation>Recomendações</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Reserva de energia</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desvio</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Baixo</translation>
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
        <translation>Equilíbrio</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Nível de energia: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Órgãos</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dente</translation>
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
        <translation>Conclusões e recomendações sobre o estilo de vida&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Elaborado pela equipe de bem-estar da Lumivex&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>As seguintes áreas da sua vida precisam de correção:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Seu estilo de vida é ideal! Como você conseguiu? Compartilhe seus segredos com os outros.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Seu estilo de vida é quase ideal. Estamos realmente impressionados!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Seu estilo de vida é normal, mas há espaço para melhorar. Você pode fazer ainda melhor.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Seu estilo de vida é padrão, mas você pode fazer melhor!</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Estresse</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as short or broken sleep, irregular meals, too little movement and lasting strain. Small, steady changes usually bring it back.</source>
        <translation>A falta de energia costuma ser causada por fatores do estilo de vida, como sono curto ou interrompido, refeições irregulares, pouco movimento e tensão prolongada. Mudanças pequenas e constantes geralmente a trazem de volta.</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>Priorize um sono de qualidade: de sete a nove horas, em horários regulares.</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>Mantenha-se hidratado bebendo água suficiente ao longo do dia.</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>Tenha uma alimentação equilibrada, baseada em alimentos não processados, legumes, frutas e proteínas.</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>Pratique atividade física regularmente, mesmo que seja uma curta caminhada diária.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>Controle o estresse com técnicas de relaxamento, como a respiração lenta ou a meditação.</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>Use o dispositivo Tunari todas as noites antes de dormir.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Evite refeições pesadas e açúcares adicionados, que causam quedas de energia.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Beba de 1 a 2 litros de água por dia.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Interrompa os longos períodos sentado com movimento ou alongamentos.</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>A falta de energia e o estresse elevado costumam reforçar-se mutuamente: a tensão perturba o sono e a recuperação, e o cansaço faz com que cada exigência pareça mais pesada.</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>A abordagem mais adequada é restabelecer primeiro a recuperação e reduzir a carga passo a passo:</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Faça do sono o primeiro objetivo de recuperação</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Mantenha um horário constante para acordar, inclusive nos fins de semana.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>Deixe o quarto silencioso, escuro e fresco, e mantenha as telas fora dele.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Evite refeições pesadas tarde da noite, álcool e cafeína perto da hora de dormir.</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>Em caso de ronco forte, pausas na respiração ou sono que não descansa, procure um médico.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Pratique atividades leves e dosadas</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>Comece com um movimento viável, como dez minutos de caminhada, e acrescente um pouco a cada semana.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>Evite o padrão &amp;laquo;oito ou oitenta&amp;raquo;: fazer demais nos dias bons e desabar depois.</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>A atividade regular pode favorecer o sono, o humor, a concentração e a tolerância ao estresse.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Estabilize a alimentação e a hidratação</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>Faça refeições regulares com proteínas, legumes ou frutas e cereais integrais.</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>Não recorra repetidamente à cafeína ou a alimentos muito açucarados para vencer o cansaço.</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>Garanta uma ingestão adequada de líquidos ao longo do dia.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Reduza a carga de estresse, não apenas a resposta ao estresse</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>Identifique os dois ou três maiores fatores de estresse e escolha um passo prático para cada um.</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>Pratique diariamente breves exercícios de desaceleração, como a respiração lenta ou uma caminhada tranquila.</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>Se a ansiedade, o desânimo, a irritabilidade ou a falta de concentração durarem semanas, converse com um profissional.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Comece a anotar sua atividade diária</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>Registre o horário e a qualidade do sono, as refeições, a atividade, os fatores de estresse e os níveis de energia para perceber padrões.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Consulte um profissional</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Procure ajuda urgente</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>Procure atendimento médico urgente se o cansaço vier acompanhado de dor no peito, falta de ar, desmaios, fraqueza repentina ou pensamentos de automutilação.</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>Um objetivo inicial prático não é alcançar imediatamente o máximo de energia, mas tornar os dias mais estáveis e previsíveis.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Você está na zona ideal. Continue assim.</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>O estresse elevado deve ser tratado como um sinal de saúde importante: ainda não é prejudicial, mas indica que a carga é maior do que a recuperação.</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Medidas imediatas</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>Respire lentamente por 3 a 5 minutos: inspire por quatro segundos e expire por seis.</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>Faça pausas curtas longe das telas a cada hora.</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>Saia para caminhar à luz do dia uma vez por dia.</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>Limite a cafeína depois do meio-dia.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Não deixe o celular perto da cama à noite.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Bases diárias</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>Dormir bem é o principal: mantenha horários regulares para deitar e acordar.</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>Faça refeições regulares e não pule o café da manhã.</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>Movimente-se por pelo menos vinte minutos na maioria dos dias.</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>Reserve todos os dias um breve momento só para você.</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>Mantenha contato com pelo menos uma pessoa que lhe dê apoio.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Estratégias psicológicas</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>Mantenha um breve diário de estresse durante 1 a 2 semanas: o que aconteceu, como você se sentiu, o que ajudou.</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>Separe o que você pode mudar do que não pode, e aja sobre o primeiro.</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>Defina prioridades diárias realistas e diga não às tarefas que podem esperar.</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>Se o trabalho contribui muito, converse sobre a carga de trabalho e as expectativas com as pessoas envolvidas.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>Nas próximas duas semanas, priorize a constância em vez da intensidade:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Horários fixos para dormir e acordar.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Vinte minutos de movimento leve a moderado na maioria dos dias.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Cinco minutos de respiração lenta ou de exercícios de enraizamento duas vezes por dia.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Um contato social significativo por dia ou várias vezes por semana.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Uma ação clara e viável sobre o principal fator de estresse.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>Uma breve revisão no fim de cada semana do que ajudou e do que não ajudou.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>O estresse alto não é simplesmente estar ocupado: ele mantém o corpo em alerta, perturba o sono e a digestão e desgasta as reservas com o tempo.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Prioridades imediatas</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>Respire lentamente por 2 a 3 minutos várias vezes ao dia.</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>Reduza as tarefas dos próximos dias ao que é realmente necessário.</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>Proteja as horas de sono acima de tudo.</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>Conte a alguém de confiança como você está.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Não recorra ao álcool, à nicotina ou a sedativos como principal forma de enfrentamento.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Recomendações diárias</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>Mantenha horários constantes para dormir e acordar.</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>Faça refeições regulares e simples.</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>Caminhe ou movimente-se suavemente todos os dias, de preferência ao ar livre.</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>Limite notícias, redes sociais e telas à noite.</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>Planeje pausas curtas entre as tarefas exigentes.</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>Consuma pouca cafeína e evite-a depois do meio-dia.</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>Registre em uma breve nota diária os gatilhos do estresse, o sono, a cafeína, os sintomas e a recuperação.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Sinais de alerta urgentes</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>Procure ajuda médica urgente em caso de dor no peito, palpitações com tontura, falta de ar, pânico que não passa ou pensamentos de se machucar.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Conclusão prática</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Um plano inicial razoável é:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Estabilizar os horários de sono e de refeições.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Acrescentar movimento leve diário e breves exercícios de respiração.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Reduzir a cafeína e os estímulos desnecessários.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Identificar e modificar os principais fatores de estresse.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Buscar uma avaliação profissional se os sintomas persistirem, forem graves ou piorarem.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>O objetivo não é eliminar todo o estresse, mas restaurar a capacidade de se recuperar entre os períodos estressantes.</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Equilíbrio simpático/parassimpático</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Sistema nervoso autônomo (SNA) instável</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>A disfunção ou instabilidade do SNA costuma estar ligada a estresse prolongado, sono ruim ou esgotamento.</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>Pode causar sintomas como hipotensão ortostática, palpitações, sudorese, distúrbios digestivos e cansaço.</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>Muitas vezes há um desequilíbrio entre os sistemas simpático e parassimpático que muda rapidamente de um lado para o outro.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Recomendações para lidar com um SNA instável</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Consulte profissionais.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>A predominância do sistema nervoso simpático (SNS) significa que o corpo permanece em estado de ativação e prontidão por mais tempo do que o necessário.</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>A predominância simpática causa sintomas como pulso acelerado, músculos tensos e inquietação.</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>Mantém os hormônios do estresse elevados e torna a digestão mais lenta.</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>Dificulta relaxar e desligar-se depois do trabalho.</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>A predominância simpática afeta negativamente a qualidade do sono e a recuperação.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>Controle o estresse com atenção plena, exercícios de respiração ou meditação.</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>Planeje pausas regulares ao longo do dia.</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>Limite a cafeína e outros estimulantes.</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>Passe tempo na natureza.</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>Mantenha as noites tranquilas e livres de tarefas exigentes.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>Inclua na sua semana hobbies e atividades prazerosas.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Mudanças no estilo de vida para favorecer o tônus parassimpático noturno</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>Mantenha horários de sono constantes e uma rotina noturna tranquila que indique ao corpo que o dia terminou.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Técnicas de respiração e relaxamento</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>Pratique a respiração diafragmática (abdominal profunda) por alguns minutos várias vezes ao dia.</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Pratique meditação de atenção plena ou exercícios de relaxamento guiado antes de dormir.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Use o dispositivo &lt;b&gt;Tunari&lt;/b&gt; todas as noites na cama antes de dormir.</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>Considere práticas de aterramento, como caminhar descalço na grama.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Use aromas calmantes, como lavanda ou camomila (aromaterapia), para ajudar no relaxamento.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Atividade física</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>Prefira exercícios suaves, como ioga, tai chi ou meditação, a treinos intensos à noite.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Caminhe pelo menos 20 minutos todas as noites depois do jantar.</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>A predominância do sistema nervoso parassimpático (SNP) significa que o corpo está principalmente em um estado de repouso, digestão e recuperação.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>A predominância parassimpática favorece o bem-estar físico e mental, mas, quando é forte, pode vir acompanhada de pouca disposição, lentidão e pressão arterial baixa.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>Equilibrar a predominância parassimpática com respostas simpáticas adequadas, como exercícios ativos regulares e objetivos diários claros, mantém você ao mesmo tempo calmo e alerta.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Seu equilíbrio autônomo está em condição ideal. Continue assim.</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Resiliência</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Você está em um estado de bom equilíbrio (homeostase) com o ambiente. Seus problemas físicos são compensados pela força do seu corpo e da sua mente. Continue assim.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>Você está em um estado de equilíbrio (homeostase) baixo com o ambiente. Seus problemas físicos mal são compensados pela força do seu corpo e da sua mente. Reduza sua carga, recupere o sono e consulte um profissional.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Você está em um estado de equilíbrio (homeostase) reduzido com o ambiente. Seus problemas físicos não são totalmente compensados pela força do seu corpo e da sua mente. Verifique seus níveis de estresse e de energia.</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Reserva de energia</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>A reserva das suas mitocôndrias é ideal. Você pode usar toda a força do seu corpo e da sua mente. Continue assim.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>A reserva das suas mitocôndrias é média. Tente evitar estresse elevado e cargas físicas excessivas. Preste atenção ao seu sono e à sua alimentação.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>A reserva das suas mitocôndrias é baixa. Para evitar consequências negativas, você precisa encontrar a causa. Reduza suas cargas, proteja seu sono e consulte um profissional.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>A reserva das suas mitocôndrias está reduzida. Tente evitar estresse elevado e cargas físicas excessivas. Preste atenção ao seu sono e à sua alimentação. Verifique seus níveis de estresse e de energia.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>Passe o mouse por cima para ver a descrição</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nervosos</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Salvar música</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(música)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Arquivos MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Criar música a partir do alinhamento deste centro</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Criar música a partir do alinhamento deste chakra</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Clique em um dedo para abrir uma janela com a disposição dos setores desse dedo.&lt;/p&gt;&lt;br&gt;&lt;p&gt;O botão de paleta no canto superior esquerdo da janela mostra a imagem original em tons de cinza: ela tem 256 níveis de brilho, contra os 10 níveis do modo colorido.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Esta aba serve para uma avaliação visual do brilho, a fim de encontrar emissões anormais.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A luz ao redor do modelo do corpo é uma projeção dos setores dos dedos, não uma aura. Suas cores são artificiais: o brilho real é em tons de cinza e pode ser visto na aba Dedos.&lt;/p&gt;&lt;br&gt;&lt;p&gt;As imagens servem para uma análise estrutural com base no manual de tipos de imagem, que você pode obter com seu distribuidor local da Lumivex.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Esta aba abrange os 12 meridianos da Medicina Tradicional Chinesa (MTC). Apenas 6 deles têm pontos nas mãos.&lt;/p&gt;&lt;br&gt;&lt;p&gt;O diagrama de setores segue o Su-Jok, de modo que a aba relaciona os setores Su-Jok aos meridianos da MTC. Um meridiano com apenas um setor nas mãos não tem equilíbrio.&lt;/p&gt;&lt;br&gt;&lt;p&gt;São mostrados dois valores:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;a energia do meridiano: a energia média dos seus setores;&lt;/li&gt;&lt;li&gt;o seu equilíbrio: a diferença entre os seus setores esquerdo e direito, em porcentagem.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O eneagrama classifica a personalidade em nove tipos, agrupados em três centros:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;tipos do coração 2, 3 e 4;&lt;/li&gt;&lt;li&gt;tipos da cabeça 5, 6 e 7;&lt;/li&gt;&lt;li&gt;tipos do corpo 8, 9 e 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;A análise se concentra nos sete tipos de 1 a 7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O quadro dente-órgão (meridiano) relaciona cada dente a órgãos e ao sistema nervoso.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Esses quadros não são uma ferramenta de diagnóstico, mas podem refletir o estado energético dos dentes e de todo o corpo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;As vértebras, os segmentos nervosos espinhais e os pontos de acupuntura estão ligados, de modo que cada vértebra se relaciona a órgãos.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Esta aba relaciona as energias dos órgãos às vértebras. As normas de energia são as mesmas de todas as outras abas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;O valor de cada órgão vem da área do brilho: a razão entre o cilindro de calibração e o brilho do dedo.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Um desequilíbrio entre o lado esquerdo e o direito pode ser lido de quatro maneiras: os dois lados baixos, os dois altos, um baixo e outro alto, ou um lado normal e o outro não.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A área integral (o parâmetro HS) é a média do diagrama. Suas zonas:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;muito baixa [-2,0 &amp;gt; -3,0]: esgotamento, estados crônicos;&lt;/li&gt;&lt;li&gt;baixa [-0,6 &amp;gt; -2,0]: cansaço, recursos reduzidos;&lt;/li&gt;&lt;li&gt;normal [-0,6 &amp;gt; 1,0]: um estado equilibrado;&lt;/li&gt;&lt;li&gt;alta [1,0 &amp;lt; 2,0]: ativação, tensão;&lt;/li&gt;&lt;li&gt;muito alta [2,0 &amp;lt; 3,0]: superexcitação, estados agudos.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cada valor é a energia do órgão (área &amp;times; intensidade &amp;times; coeficiente de correção), os mesmos valores das abas Equilíbrio e Energia dos órgãos.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Um desequilíbrio entre o lado esquerdo e o direito é lido como no diagrama de áreas.&lt;/p&gt;&lt;br&gt;&lt;p&gt;O botão que mostra o diagrama de áreas sobrepõe as duas curvas, para que se possam encontrar as maiores e as menores diferenças entre elas.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A reserva de energia em porcentagem é experimental e não tem normas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Os órgãos e sistemas com setores nas duas mãos.&lt;/p&gt;&lt;br&gt;&lt;p&gt;As colunas esmaecidas diferem menos de 20 % entre as mãos (normal); as colunas destacadas, mais de 20 %. Um desequilíbrio acima de 40 % é considerado significativo mesmo em uma única medição.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Avalie ao longo de várias medições. Dica: concentre-se em no máximo 3 órgãos mais desequilibrados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A lista completa de órgãos e sistemas com sua energia e seu equilíbrio.&lt;/p&gt;&lt;br&gt;&lt;p&gt;O quadrado esquerdo mostra a energia, o direito o equilíbrio; os valores seguem o nome entre parênteses, na mesma ordem.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A maioria dos órgãos digestivos tem setores em apenas uma mão e, por isso, não tem equilíbrio.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Índice de estresse&lt;/b&gt;: calmo [0,0 &amp;gt; 2,0]; ideal [2,0 &amp;gt; 3,0]; aumentado [3,0 &amp;gt; 4,0]; alto [4,0 &amp;gt; 6,0]; muito alto [6,0 &amp;gt; 8,0]; excessivo [8,0 &amp;gt; 10,0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energia&lt;/b&gt;: baixa [0 - 20]; reduzida [20 - 40]; ideal [40 - 60]; elevada [60 - 80]; alta [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Equilíbrio simpático/parassimpático&lt;/b&gt;, em unidades de 10&lt;sup&gt;-2&lt;/sup&gt; joules: ideal [0 - 1,5]; médio [1,5 - 2,3]; alto [&amp;gt; 2,3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resiliência&lt;/b&gt;: ideal [&amp;gt; 50 %]; baixa [&amp;lt; 50 %].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Reserva de energia&lt;/b&gt;: baixa [&amp;lt; 20 %]; reduzida [20 - 40 %]; média [41 - 60 %]; normal [61 - 80 %]; alta [&amp;gt; 80 %].&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Os três ciclos (físico, emocional e intelectual) começam na data de nascimento; sem data de nascimento na ficha, a aba não é exibida.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Cada ciclo tem sua própria duração. Os dias em que os três estão no ponto mais baixo merecem cuidado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Seis áreas da vida são as que mais afetam o estado energético: a alimentação, o regime de sono, a atividade hormonal (sexual), o ambiente, a atividade física e a psicologia (o estado de consciência).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Cada uma está ligada a órgãos, sistemas e parâmetros integrais. Clique em uma área para ler sua descrição; a tabela abaixo mostra as normas.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Para usar música individual, você precisa do Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Como interpretar?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Estresse</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Falha no download: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(produtos)</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Reserva de energia</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Recolher</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dente</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Órgãos</translation>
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
        <translation>(diagrama de energia)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(equilíbrio %1)</translation>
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
        <translation>(energia dos órgãos)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin-yang)</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Salvar campo energético</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvar como imagem</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Arquivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selecione uma pasta para salvar as imagens</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(equilíbrio dos órgãos)</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Salvar todas as imagens</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>As imagens desta medição já estão na pasta %1. Substituí-las?</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>Não foi possível gravar estas imagens em %1:
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parâmetros)</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Conclusões)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Baixa&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Reduzida&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Ideal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Aumentada&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Alta&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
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
        <translation>Equilíbrio</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análise</translation>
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
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energia dos órgãos</translation>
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
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vértebras</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagem original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energia</translation>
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
        <translation>Dentes</translation>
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
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>Música dos chakras</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Ver visão equilibrada</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Visão colorida</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinâmica</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Equilíbrio yin-yang</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado esquerdo</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lado direito</translation>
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
        <translation>Diagrama de energia</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Ver diagrama de áreas ideal</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Ver diagrama de energia ideal</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Mostrar diagrama de áreas</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Balanço energético</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Órgãos e sistemas</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Análise da medição energética</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Recomendações</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>Produtos nutricionais</translation>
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
        <translation>Ajudante</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Realizador</translation>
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
        <translation>&lt;b&gt;Tipo 1 – O Reformador&lt;/b&gt;&lt;br&gt;&lt;br&gt;Íntegro, determinado e autocontrolado, o Reformador se esforça para fazer as coisas certas e melhorar o mundo ao seu redor. Padrões elevados e um forte senso de dever dão a este tipo integridade e clareza, mas podem se transformar em crítica a si mesmo e aos outros quando a vida não corresponde ao ideal.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;Tipo 2 – O Ajudante&lt;/b&gt;&lt;br&gt;&lt;br&gt;Caloroso, generoso e desejoso de agradar, o Ajudante se sente mais vivo quando os outros precisam dele. A empatia e o cuidado fazem deste tipo um apoio natural para a família e os amigos, enquanto as próprias necessidades são facilmente esquecidas ou expressas apenas de forma indireta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;Tipo 3 – O Realizador&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptável, motivado e atento à própria imagem, o Realizador define metas e as alcança. A energia, a eficiência e a capacidade de inspirar os outros são seus pontos fortes; o risco é valorizar o sucesso e o reconhecimento acima dos verdadeiros sentimentos por trás deles.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;Tipo 4 – O Individualista&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressivo, sensível e introspectivo, o Individualista busca identidade e sentido. A profundidade dos sentimentos e a criatividade tornam este tipo original e autêntico, mas ele pode se prender ao que falta e sentir-se diferente de todos os outros.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;Tipo 5 – O Investigador&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perspicaz, inovador e reservado, o Investigador quer entender como as coisas funcionam. O conhecimento e o pensamento independente são seus recursos; sob pressão, ele se recolhe na mente e guarda para si sua energia e seus sentimentos.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;Tipo 6 – O Leal&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsável, comprometido e voltado para a segurança, o Leal é um amigo e colega de equipe confiável. Antecipa os problemas e se prepara para eles, mas a dúvida e a ansiedade podem levá-lo a buscar orientação nos outros em vez de confiar no próprio julgamento.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;Tipo 7 – O Entusiasta&lt;/b&gt;&lt;br&gt;&lt;br&gt;Espontâneo, versátil e otimista, o Entusiasta adora novas experiências e possibilidades. A alegria de viver e o raciocínio rápido tornam este tipo inspirador, mas ele pode evitar a dor e o tédio mantendo-se sempre ocupado e disperso.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;Tipo 8 – O Desafiador&lt;/b&gt;&lt;br&gt;&lt;br&gt;Autoconfiante, decidido e protetor, o Desafiador assume o comando e defende os mais fracos. A força e a franqueza são seus dons; o lado sombrio é a necessidade de controle e a dificuldade de mostrar vulnerabilidade.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;Tipo 9 – O Pacificador&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptivo, tranquilizador e de convivência fácil, o Pacificador busca a harmonia interior e exterior. Enxerga todos os pontos de vista e aproxima as pessoas, mas pode evitar tanto o conflito que seus próprios desejos e prioridades ficam em segundo plano.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>Em desequilíbrio, o Reformador torna-se rígido e ressentido. O perfeccionismo se transforma em autocrítica constante e em irritação com os erros dos outros; a tensão se acumula no corpo, o descanso parece imerecido e pequenos detalhes tiram a alegria do dia. Ajuda aceitar que o bom muitas vezes é suficiente e permitir-se prazer e descanso sem precisar merecê-los antes.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>Em desequilíbrio, o Ajudante dá mais do que tem. O cuidado torna-se uma forma de ser amado, e os esforços que ninguém percebe levam à decepção, ao esgotamento e a censuras silenciosas. O próprio corpo e as próprias necessidades são negligenciados até que o cansaço ou a doença obriguem a uma pausa. Ajuda pedir diretamente o que precisa e dar sem esperar retorno.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>Em desequilíbrio, o Realizador vive para os resultados. O trabalho e a imagem de sucesso tomam o lugar do descanso, dos relacionamentos e dos sentimentos; o estresse se esconde por trás da eficiência até que o corpo proteste com cansaço ou problemas de sono. Ajuda desacelerar, valorizar o ser acima do fazer e deixar que as pessoas vejam a pessoa por trás das conquistas.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>Em desequilíbrio, o Individualista se recolhe em seus estados de espírito. A melancolia, a inveja e a sensação de ser incompreendido drenam a energia, e as rotinas do dia a dia parecem sem sentido. Ajuda ancorar os sentimentos em atividades regulares, perceber o que já existe e compartilhar a criatividade com os outros.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>Em desequilíbrio, o Investigador se isola. Economiza energia evitando o contato, vive mais no pensamento do que no corpo e negligencia o sono, a alimentação e o movimento. Ajuda abrir-se ao mundo passo a passo, compartilhar conhecimentos e sentimentos e cuidar das necessidades simples do corpo.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>Em desequilíbrio, o Leal é dominado pela preocupação. A desconfiança e o medo do que pode dar errado mantêm o sistema nervoso em alerta, e as decisões são adiadas. Ajuda construir confiança no próprio julgamento, acalmar o corpo com a respiração e o movimento e enfrentar os medos com fatos.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>Em desequilíbrio, o Entusiasta corre de um estímulo para o outro. A inquietação e os excessos dispersam sua energia, e os planos inacabados se acumulam. Ajuda dedicar-se a uma coisa de cada vez, encarar os sentimentos desagradáveis em vez de fugir deles e encontrar alegria nos momentos simples.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>Em desequilíbrio, o Desafiador luta pelo controle. A raiva, a impaciência e a recusa em mostrar fraqueza sobrecarregam os relacionamentos e o coração. Ajuda deixar que os outros contribuam, admitir a ternura e usar a força para proteger em vez de dominar.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>Em desequilíbrio, o Pacificador adormece para si mesmo. A inércia e a fuga dos conflitos deixam metas não cumpridas e sentimentos não ditos; a energia cai e os dias passam na rotina. Ajuda definir prioridades claras, dizer o que deseja e começar o dia com movimento.</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>Em equilíbrio, o Reformador é sábio, criterioso e tolerante. Seu senso do que é certo serve aos outros com delicadeza, e ele combina padrões elevados com serenidade e humor.</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>Em equilíbrio, o Ajudante é atencioso e altruísta, respeitando ao mesmo tempo seus próprios limites. O amor flui livremente, sem necessidade de gratidão, e inclui o cuidado consigo mesmo.</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>Em equilíbrio, o Realizador é autêntico e inspirador. Persegue metas que realmente importam e coloca seu sucesso a serviço dos outros, com tempo para o descanso e a proximidade.</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>Em equilíbrio, o Individualista é criativo e emocionalmente honesto. Transforma sua profundidade de sentimentos em beleza e sentido e sente-se em casa no mundo cotidiano.</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>Em equilíbrio, o Investigador é um visionário lúcido e de mente aberta. Compartilha generosamente seu conhecimento e permanece ligado às pessoas e ao próprio corpo.</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>Em equilíbrio, o Leal é corajoso e digno de confiança. Confia em si mesmo e nos outros, age apesar das dúvidas e traz estabilidade e cooperação a qualquer grupo.</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>Em equilíbrio, o Entusiasta é alegre e grato. Seus muitos interesses se unem em conquistas focadas e gratificantes, e ele saboreia plenamente cada experiência.</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>Em equilíbrio, o Desafiador é magnânimo e heroico. Usa sua força para proteger e fortalecer os outros e mostra o calor humano tão abertamente quanto a determinação.</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>Em equilíbrio, o Pacificador é presente, consciente de si e dinâmico. Traz paz sem abrir mão de si mesmo e age segundo suas próprias prioridades com uma energia serena.</translation>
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
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u. r.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desvio</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Criado (duração)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Últimas medições</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Medições</translation>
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
        <translation>Enviar para um usuário</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtrar por data</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtrar por tipo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Recortar para colar em outra ficha</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Colar medição</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Digite para pesquisar…</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Adicionar nota</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Digite para inserir texto…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Excluir a medição?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Insira o LOGIN do usuário do %1 para quem deseja enviar a medição.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Erro ao enviar a medição.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Login inválido.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> A medição já foi enviada.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>A medição foi enviada.</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>Console de scripts…</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>Executar um script nas medições selecionadas</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Criado (duração)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Erro ao carregar o arquivo da medição.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Medições energéticas</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Do usuário</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Criado (duração)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Medições recebidas</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Medição completa</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Medição de estresse</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Medição de um dedo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Antes-depois</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Medição de meditação</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erro ao conectar ao servidor. Verifique a conexão com a internet.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Valor de retorno inválido.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Opções de exportação</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Setores</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagem inteira</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Selecione pelo menos um parâmetro e um setor</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Carregando imagens…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Redimensionar imagem…</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copiar imagem para a área de transferência</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selecione uma imagem</translation>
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
        <translation>o feed tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>nenhuma resposta completa em %1 ms</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Notícias</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Ler tudo</translation>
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
        <translation>Olho direito</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Ouvido direito, nariz, seio maxilar</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Mandíbula, dentes do lado direito</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Glândula tireoide, garganta, laringe, traqueia</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Mandíbula, dentes do lado esquerdo</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Ouvido esquerdo, nariz, seio maxilar</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Olho esquerdo</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebral (córtex)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Coluna - região cervical</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Coluna - região torácica</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Coluna - região lombar</translation>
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
        <translation>Cóccix, região da pelve menor, próstata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Cóccix, região da pelve menor</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Apêndice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Cólon ascendente</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Cólon transverso</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Região torácica, sistema respiratório</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema imunológico</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vesícula biliar</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Fígado</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rim direito</translation>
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
        <translation>Hipófise</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glândula tireoide</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pâncreas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Glândula suprarrenal</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Sistema urogenital</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Baço</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervoso</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotálamo</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epífise</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodeno</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Íleo</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Sistema respiratório</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glândulas mamárias, sistema respiratório</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Coração</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vasos coronários</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Cólon descendente</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Cólon sigmoide</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Reto, próstata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Reto</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rim esquerdo</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Região abdominal</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Parte esquerda do coração</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Jejuno</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Parte direita do coração</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagem inteira</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>Não é possível criar a pasta de imagens %1.</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Editar imagem</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Remover a imagem do dedo</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvar como imagem</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Arquivos PNG (*.png)</translation>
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
        <translation>Setor</translation>
    </message>
    <message>
        <source>Finger %1</source>
        <translation>Dedo %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>Área interna</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Ruído interno</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Ruído interno (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Área normalizada</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Comprimento do contorno interno</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Comprimento do contorno externo</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Área do contorno externo</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raio do contorno interno</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raio do contorno externo</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Nível de ruído</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Ângulo inicial</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Ângulo final</translation>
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
        <translation>Área interna</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Ruído interno</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Ruído interno (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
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
        <translation>Comprimento do contorno interno</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Comprimento do contorno externo</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Área do contorno externo</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raio do contorno interno</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raio do contorno externo</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Índice inicial do contorno</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Índice final do contorno</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Polegar direito</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Indicador direito</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Médio direito</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Anelar direito</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Mínimo direito</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Polegar esquerdo</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Indicador esquerdo</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Médio esquerdo</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Anelar esquerdo</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Mínimo esquerdo</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>dedo polegar direito</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>dedo indicador direito</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>dedo médio direito</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>dedo anelar direito</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>dedo mínimo direito</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>dedo polegar esquerdo</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>dedo indicador esquerdo</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>dedo médio esquerdo</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>dedo anelar esquerdo</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>dedo mínimo esquerdo</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Sem imagem</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>Sobre o Lumivex</translation>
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
        <translation>Diagrama de energia</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Balanço energético</translation>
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
        <translation>Dentes</translation>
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
        <translation>Estado funcional de órgãos e sistemas</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descrição</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nervosos</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>Opções do relatório</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Visualização da imagem</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sem imagem</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>GuiHelpers</name>
    <message>
        <source>No web browser could be started. Please open this address in a web browser:
%1</source>
        <translation>Não foi possível iniciar nenhum navegador. Abra este endereço em um navegador:
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Contagem de pixels</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Ângulo (graus)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Contorno interno</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Contorno externo</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Largura do brilho</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Valor de retorno inválido</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erro ao conectar ao servidor. Verifique a conexão com a internet.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde…</translation>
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
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>Os dados estão aninhados em profundidade excessiva para serem salvos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>&quot;%1&quot; não pode ser gravado como nome de tag.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Os elementos estão aninhados em mais de %1 níveis.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>O arquivo está incompleto: termina na linha %1 antes do fim. Só foi lido o que ele contém até esse ponto.</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>Um arquivo de dados contém uma única tag externa.</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>O arquivo não é lido: sua linha %1 tem mais de %2 MiB, mais do que qualquer valor de um arquivo de dados.</translation>
    </message>
</context>
<context>
    <name>LVDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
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
        <translation>Cor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Sem marcador</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Marcador vazio</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Editar marcadores…</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Add labels</source>
        <translation>Adicionar marcadores</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Adicionar marcador</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir para</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>Marcadores [*]</translation>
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
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Excluir o marcador?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Insira um marcador</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Intervalo dos marcadores</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutos</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufixo</translation>
    </message>
</context>
<context>
    <name>LameLibrary</name>
    <message>
        <source>MP3 chakra music</source>
        <translation>Música dos chakras em MP3</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Português</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>%1 precisa da biblioteca %2, que não pôde ser carregada: %3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>%1 precisa da função %2 de %3, que ela não contém</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>nenhuma biblioteca indicada</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>Atividade física</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Alimentação</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Psicologia</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Rotina diária</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Atividade hormonal</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>A atividade física reflete o quanto o corpo é mantido em movimento e em forma. Observa a coluna lombar, o sacro, o cóccix e a região pélvica e o hipotálamo, que são os primeiros a responder a movimento de menos ou de mais.</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>A alimentação mostra como o trato digestivo lida com o que você come e como come. Observa o cólon, o intestino delgado, o apêndice e a região abdominal, o equilíbrio entre seus lados esquerdo e direito, e o pâncreas, o fígado, a vesícula biliar e os rins.</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>O ambiente descreve o quanto o seu entorno sobrecarrega o corpo: ar, ruído, estresse eletromagnético e químico. Observa a garganta, a laringe e a traqueia e o ruído do brilho no interior dos dedos médio e anelar.</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>A psicologia reflete o equilíbrio emocional e a resistência ao estresse. Combina o alinhamento dos chakras, o equilíbrio entre os lados esquerdo e direito do corpo, o índice de estresse e o estado das glândulas suprarrenais.</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>A rotina diária mostra como o descanso e a atividade se alternam e o quanto o sono é reparador. Observa os vasos coronários, a epífise, o córtex cerebral, os olhos e o sistema cardiovascular.</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>A atividade hormonal reflete o equilíbrio dos ritmos internos do corpo e do sistema urogenital. Observa a região urogenital e, nos homens, a próstata.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>Estilo de vida holístico para aumentar a vitalidade física e o movimento</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>O movimento é a linguagem que o corpo usa para se manter jovem.</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>Movimento diário</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>Caminhe pelo menos 30 minutos por dia, de preferência ao ar livre e em ritmo acelerado.</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>Interrompa a cada hora os longos períodos sentado com alguns minutos de alongamento.</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>Use as escadas e faça pequenas caminhadas sempre que o dia permitir.</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>Força e flexibilidade</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>Treine os músculos das costas, do abdômen e da pelve duas ou três vezes por semana.</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>Acrescente alongamentos suaves, ioga ou pilates para manter a coluna flexível.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recuperação</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>Reserve dias de descanso após treinos intensos e fique atento aos sinais de sobrecarga.</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>Banhos quentes, massagens e sono suficiente ajudam os músculos a se recuperar.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>Estilo de vida holístico para acender o fogo digestivo e a harmonia nutricional</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>Não somos apenas o que comemos, mas o que digerimos.</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>Ritmo das refeições</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>Coma em horários regulares e deixe três a quatro horas entre as refeições.</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>Faça do almoço a refeição principal e mantenha o jantar leve e cedo.</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>Escolha dos alimentos</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>Prefira alimentos frescos, da estação e pouco processados, com bastante legumes, verduras e fibras.</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>Limite o açúcar, as frituras, o álcool e os produtos muito refinados.</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>Beba água suficiente ao longo do dia, de preferência morna.</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>Alimentação consciente</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>Coma com calma, mastigue bem e evite telas à mesa.</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>Pare antes de se sentir completamente satisfeito.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>Estilo de vida holístico para viver em harmonia com o seu ambiente</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>Um lar saudável é o primeiro remédio.</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>Ar e luz</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>Areje os cômodos várias vezes ao dia e mantenha a umidade moderada.</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>Passe tempo à luz do dia e na natureza todos os dias.</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>Menos sobrecargas</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>Reduza o ruído, a fumaça e os produtos de limpeza químicos fortes em casa.</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>Mantenha celulares e outros aparelhos longe da cama à noite.</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Respiração</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>Pratique uma respiração calma e profunda, especialmente depois de ficar em lugares poluídos.</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>Proteja a garganta e as vias respiratórias em dias frios e com poeira.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>Estilo de vida holístico para fortalecer a clareza mental e o equilíbrio emocional</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>A calma não é a ausência de tempestades, mas a paz no meio delas.</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Estresse</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>Planeje pausas curtas ao longo do dia e perceba os primeiros sinais de tensão.</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>Use exercícios de respiração, meditação ou oração para acalmar a mente.</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Relacionamentos</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>Passe tempo com pessoas que apoiam você e fale sobre o que o preocupa.</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>Aprenda a dizer não às exigências que o esgotam.</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>Alegria</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>Reserve espaço para hobbies, criatividade e diversão.</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>Procure a ajuda de um especialista quando o desânimo ou a ansiedade persistirem.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>Estilo de vida holístico para recuperar um sono profundo e reparador</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>O dia começa na noite anterior.</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>Regularidade</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>Deite-se e levante-se nos mesmos horários, inclusive nos fins de semana.</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>Procure dormir de sete a nove horas.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>À noite</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>Diminua as luzes e deixe as telas de lado uma hora antes de dormir.</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>Evite café à tarde e refeições pesadas tarde da noite.</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>Mantenha o quarto escuro, silencioso e fresco.</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>Use a cama apenas para dormir e descansar.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>Estilo de vida holístico para equilibrar os hormônios e os ritmos internos</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>O equilíbrio é o ritmo em que o corpo se renova.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>Mantenha horários regulares para o sono, as refeições e a atividade.</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>Tome luz do dia pela manhã para ajustar o relógio interno.</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>Consuma gorduras saudáveis, proteínas e legumes em quantidade suficiente; limite o açúcar e o álcool.</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>Mantenha um peso corporal estável.</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Cuidados</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>Movimente-se regularmente e reduza o estresse crônico.</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>Faça exames regulares do sistema urogenital.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Área do estilo de vida</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Abaixo do normal</translation>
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
        <translation>Médio</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Lembrar de mim</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Esqueceu sua senha?</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Não precisa se conectar?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Trabalhar offline</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Não tem uma conta?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Cadastre-se</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Excluir minha conta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Esqueceu a senha?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Insira a senha</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>Insira seu usuário e sua senha.</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>Verifique a conexão com a internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Login ou senha inválidos. Tente novamente.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Senha incorreta. Tente novamente.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Você está usando uma versão antiga do software %1. Atualize o %1.</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>O servidor não conseguiu fazer o seu login (erro %1). Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Não é possível inicializar a fonte de dados.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erro ao conectar ao servidor. Verifique a conexão com a internet.</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>O servidor enviou uma resposta que não pôde ser lida. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>O chaveiro do sistema não respondeu: apenas o seu login é lembrado; a senha terá de ser digitada na próxima inicialização.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Eixo Y</translation>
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
        <translation>Notícias</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Ajustar o dispositivo</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Medição completa</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Medição de estresse</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Um dedo</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Banco de dados</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebidas</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Enviar medições offline</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Vídeos gravados</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Acompanhamento</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Ver informações de depuração…</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Minha conta</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Salvar informações de depuração…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Abrir arquivo…</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>Arquivos do %1 (*.lvd);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Não é possível abrir o arquivo %1.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Insira a senha</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Interrompa a medição.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Não é possível fechar durante o envio.</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Salvar informações de depuração</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Arquivos ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Salvando as informações de depuração</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Tenha paciência. Isso pode levar alguns instantes.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Uma nova versão do %1 está disponível (&lt;b&gt;%2&lt;/b&gt;). Deseja baixá-la e instalá-la agora?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Medição</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Conta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Coloque marcadores no início e no fim das áreas de influência e das áreas de fundo. O cálculo avaliará a diferença estatística entre essas áreas. Use o botão direito do mouse para adicionar um marcador.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editar marcadores</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Insira um marcador</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Número de pontos</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Desvio S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Teste t de Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Teste U de Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Nível de atividade do ambiente</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>u. rel.</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Tipo de ambiente</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Influência sobre a pessoa</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Nível de atividade do ambiente, u. rel.</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoativo / estresse geopatogênico</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Não usar</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Desacelera drasticamente, suga a energia</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Atividade baixa</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditação</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Desacelera o metabolismo, acalma</translation>
    </message>
    <message>
        <source>25–40</source>
        <translation>25–40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Atividade normal</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Sono, recuperação da energia, lazer</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Mantém a atividade funcional normal</translation>
    </message>
    <message>
        <source>40–55</source>
        <translation>40–55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Atividade alta</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Trabalho, atividades esportivas</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Ativação do metabolismo</translation>
    </message>
    <message>
        <source>55–75</source>
        <translation>55–75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hiperativo</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hiperativação, esgotamento rápido</translation>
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
        <translation>Mudanças caóticas do nível de estresse</translation>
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
        <translation>Análise</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuvem</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Reproduzir vídeo</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>fev</translation>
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
        <translation>mai</translation>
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
        <translation>set</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>out</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dez</translation>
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
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u. r.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Desvio da área</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Entropia</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Área média</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marcador</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>O nível de autorrealização da pessoa.</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>Uma pessoa confiante não precisa provar seu valor a si mesma nem a ninguém. Ela conhece seu valor e age com calma.</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>A pessoa precisa se realizar ou se mostrar na sociedade e no seu círculo próximo; agora o reconhecimento é importante.</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>A pessoa está muito insegura e se preocupa com a forma como os outros a veem.&lt;br&gt;Qualquer julgamento externo a afeta intensamente.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>A pessoa está deprimida ou tão cansada que não se importa com o que os outros pensam dela.</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>A pessoa precisa se mostrar como especialista ou líder no meio social.</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>Ou precisa provar algo a si mesma: um objetivo ou padrão pessoal a impulsiona.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Estabilidade da autopercepção social, conforto do ambiente social.</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>A pessoa está relaxada. O ambiente social parece confortável e seguro.</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>A pessoa tem várias tarefas diferentes e igualmente importantes e alterna entre elas, o que lhe custa algum conforto.</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>A pessoa vive um estresse relacionado com:&lt;br&gt;- o ambiente social;&lt;br&gt;- as relações com pessoas próximas;&lt;br&gt;- a falta de um espaço próprio.</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>A pessoa está cansada, possivelmente esgotada do ponto de vista psicoemocional, e não tem forças nem vontade de cuidar do seu entorno.</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>a necessidade de um ambiente externo ativo e amigável, de companhia e de atividades em conjunto.</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>a necessidade de criar conforto para si e para os entes queridos, ou a necessidade de ficar a sós consigo mesma, ou a necessidade de contato físico com os entes queridos (abraços etc.).</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Controle da situação.</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>A pessoa está em paz consigo mesma e com o mundo. A situação está sob controle.</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>Ou há mudanças demais ao mesmo tempo na vida da pessoa, ou ela tenta controlar mais do que é possível.</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>A pessoa está em estado de pânico:&lt;br&gt;os acontecimentos parecem escapar a qualquer controle.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>A pessoa está cansada, possivelmente esgotada do ponto de vista psicoemocional. O controle da situação é impossível.</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>A necessidade de gerir e controlar na sociedade: no trabalho ou em um grupo.</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>A necessidade de gerir e controlar na família e nos assuntos pessoais.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Labilidade emocional.</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>A pessoa está satisfeita com o contato emocional e se sente apoiada.</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>Ou a pessoa tem um temperamento instável, ou as emoções mudam rapidamente por causa de acontecimentos recentes.</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>A pessoa está sob forte estresse, em pânico e em um estado psicoemocional instável; é difícil conter as emoções.</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>A pessoa está cansada, talvez em um estado de ânimo depressivo, e por isso não é capaz de demonstrar emoções nem procura o apoio ou a atenção dos outros.</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>Ou o campo de atividade da pessoa está ligado ao cuidado, ao amor e à empatia, ou ela dedica muitos sentimentos a muitas pessoas.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Há pessoas próximas e específicas pelas quais a pessoa sente todos os seus sentimentos e das quais espera sentimentos calorosos em troca.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Disposição para a comunicação.</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>A pessoa está em um estado bom e harmonioso. Está aberta à comunicação.</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>A pessoa vive um conflito entre a necessidade de se comunicar e o fato de não estar pronta para isso.</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>Ou a pessoa vive um forte conflito entre a necessidade de se comunicar e o desejo de se retirar, ou expressar-se parece impossível.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>A pessoa está muito cansada, possivelmente esgotada do ponto de vista psicoemocional, e não está pronta para se comunicar.</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>A necessidade de se comunicar com a sociedade: de ser ouvida e de se expressar publicamente.</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>Ou a necessidade de se comunicar apenas com pessoas próximas, ou a necessidade de dizer algo importante a uma delas.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Equilíbrio entre consciente e subconsciente.</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>A pessoa está em um estado de harmonia e de calma e confia na sua intuição.</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>Ou a pessoa está ansiosa porque pressente um perigo, ou há uma decisão importante pendente.</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>A pessoa pode ter tendência a ataques de pânico.&lt;br&gt;Medos vagos consomem muito da sua força.</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>Ou a pessoa sente um medo irracional de um objeto específico, ou está cansada demais para ouvir sua voz interior.</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>concentração na necessidade de prever a evolução dos acontecimentos ou de tomar decisões em condições de incerteza relacionadas com a sociedade ou com tarefas de trabalho.</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>concentração na necessidade de prever a evolução dos acontecimentos ou de tomar decisões em condições de incerteza relacionadas com objetivos pessoais.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>O nível de concentração intelectual.</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>A pessoa tem uma tarefa ou atividade específica que exige concentração intelectual e é capaz de mantê-la.</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>Ou a pessoa é muito inquieta por natureza, ou sua atenção está dividida entre várias tarefas.</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>A pessoa está em um estado de desconcentração e distração; os pensamentos pulam de uma coisa para outra.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>A pessoa está muito cansada e não é capaz de realizar atividades intelectuais.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>A necessidade de concentração intelectual em uma tarefa com fins profissionais ou socialmente importantes.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>A necessidade de concentração intelectual em uma tarefa com fins pessoais, ou a missão entusiasma a pessoa.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>O nível de psicodinâmica</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>A psicodinâmica é estável: sistema nervoso forte. A pessoa mantém seu estado quando as condições mudam.</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>A psicodinâmica é instável. Labilidade elevada. Sistema nervoso fraco. O estado muda muito de uma medição para a seguinte.</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>A psicodinâmica é móvel. A pessoa se adapta rapidamente, mas seu estado depende das circunstâncias.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Características neurodinâmicas</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>A pessoa está em um estado equilibrado. Realiza-se com facilidade em qualquer tarefa que conhece. É capaz tanto de atividades dinâmicas como de atividades que exigem concentração.</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Predominância dos processos de excitação</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>A pessoa está em um estado de hiperatividade e de forte excitação emocional. É difícil para ela parar e descansar.</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>A pessoa tem facilidade para arrancar: começa a agir com facilidade, mas pode ter dificuldade para terminar o que começou.</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Predominância dos processos de inibição</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>A pessoa está em um estado muito inibido. Exige muito esforço para ela começar qualquer atividade.</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>A pessoa tem inclinação para atividades sedentárias, ligadas a maior concentração e perseverança.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Não foi possível encontrar o seu dispositivo %1!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Conecte agora o dispositivo ao computador.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>A calibração falhou!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Verifique a posição do cilindro metálico e as duas extremidades de contato do cabo de calibração e tente novamente. Se esta mensagem aparecer de novo, entre em contato com o seu revendedor.</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Preparando os seus resultados</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Tenha paciência. Isso pode levar alguns instantes.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Recalculando os dedos</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Medição concluída. Clique em &lt;b&gt;Analisar&lt;/b&gt; para enviar.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Aguarde %1 segundos…</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Erro ao calcular os dados. Tente novamente.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Selecione a pasta que contém as imagens dos dedos</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque o &lt;b&gt;%1&lt;/b&gt; sobre a lente do dispositivo e pressione a barra de espaço ou clique em &lt;b&gt;Escanear&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Retire o cilindro metálico, ventile a área ao redor do eletrodo de vidro e recoloque o cilindro metálico.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>O próximo ciclo começará em %n segundo</numerusform>
            <numerusform>O próximo ciclo começará em %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sem imagem</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Calibração concluída.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>O dispositivo foi redefinido.</translation>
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
        <translation>Medição</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Os dados de calibração não existem ou estão desatualizados. Faça a calibração.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Adicionar nota</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Selecionar dispositivo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Adicionar marcador</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aguarde. Avaliação em segundo plano.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Medição completa</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Apoie o &lt;b&gt;polegar direito (1R)&lt;/b&gt; no eletrodo.&lt;br /&gt;&lt;br /&gt;Em seguida, pressione o botão &lt;b&gt;ESCANEAR&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Limpeza automática</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Subir a elipse</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Medição de estresse</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque o &lt;b&gt;polegar direito&lt;/b&gt; sobre a lente do dispositivo e pressione a barra de espaço ou clique em &lt;b&gt;Escanear&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Medição de um dedo</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Selecione o dedo a escanear</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque o dedo sobre a lente do dispositivo e pressione a barra de espaço ou clique em &lt;b&gt;Escanear&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Série de medições</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informações do dispositivo</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Insira o cilindro metálico na janela da lente do dispositivo e clique em &lt;b&gt;Iniciar&lt;/b&gt;. Antes da calibração, limpe as superfícies de vidro com um pano seco.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Visualização da imagem</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>O cálculo e a visualização não estão disponíveis no modo offline. Faça a medição Varnik offline e entre no software %1 para ver os resultados.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Interromper a medição?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Insira um marcador</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque o objeto sobre a lente do dispositivo e pressione a barra de espaço ou clique em &lt;b&gt;Escanear&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagem inteira</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Trocar o dedo atual e recalcular?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Remover a imagem do dedo?</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>Para experimentar o programa sem câmera, escolha o tipo de dispositivo &quot;Emulator&quot; na seleção de dispositivo (Ctrl+D).</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>Selecionar dispositivo…</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>Cancelar a medição? Tudo o que foi capturado até agora será perdido.</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>A análise precisa de pelo menos %n imagem; capturadas até agora: %1.</numerusform>
            <numerusform>A análise precisa de pelo menos %n imagens; capturadas até agora: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>Medição completa</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Medição de estresse</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Medição de um dedo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>Nova medição</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Modo offline</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Insira o nome da pessoa ou do ambiente:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Insira o nome, a data de nascimento e o sexo de um usuário existente exatamente como aparecem na sua conta. Se os dados de um novo usuário forem inseridos nos campos de “Trabalhar offline”, um novo perfil será criado automaticamente no próximo login.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Comece a digitar…</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data de nascimento</translation>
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
        <translation>Feminino</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Escolha o tipo de medição:</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importar antigas</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Informações adicionais</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Insira um nome</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>Insira uma data de nascimento completa</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>A medição foi salva. Para ver os resultados, entre no software e clique em &lt;b&gt;Enviar&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Interrompa a medição.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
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
        <translation>Salvar como imagem</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Salvar todas as imagens</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>dedo</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagem inteira</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Imagem %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parâmetros)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dedos)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Arquivos PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(estatísticas)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selecione uma pasta para salvar as imagens</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Very low</source>
        <translation>Muito baixo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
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
        <translation>Muito alto</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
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
        <translation>Coração</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Cólon descendente</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Cólon sigmoide</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Reto</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Cólon ascendente</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Cólon transverso</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodeno</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Íleo</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Jejuno</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pâncreas</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Fígado</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vesícula biliar</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipófise</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glândula tireoide</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Glândulas suprarrenais</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Coluna - região cervical</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Coluna - região torácica</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Coluna - região lombar</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacro</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Cóccix, região da pelve menor</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Sistema urogenital</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Rins</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Ouvidos, nariz, seio maxilar</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Garganta, laringe, traqueia</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Apêndice</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebral (vasos)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Sistema respiratório</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vasos coronários</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Região torácica</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epífise</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotálamo</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervoso</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema imunológico</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Baço</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Olho direito</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Olho esquerdo</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Mandíbula, dentes</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebral (córtex)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Região abdominal</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Olhos</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Próstata</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Sistema urogenital (esquerdo)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Sistema urogenital (direito)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rim esquerdo</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rim direito</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Sistema respiratório (esquerdo)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Sistema respiratório (direito)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Região torácica (esquerda)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Região torácica (direita)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cabeça</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Sistema endócrino</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Sistema musculoesquelético</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Sistema digestório</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin do coração</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin dos pulmões</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin do fígado</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin do baço</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin dos rins</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin do pericárdio</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang do intestino delgado</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang do intestino grosso</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang da vesícula biliar</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang do estômago</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang do triplo aquecedor</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang da bexiga</translation>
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
        <translation>Primeiro incisivo (central superior direito)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Segundo incisivo (lateral superior direito)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Canino (superior direito)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Primeiro pré-molar (1º pré-molar superior direito)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Segundo pré-molar (2º pré-molar superior direito)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Primeiro molar (superior direito)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Segundo molar (superior direito)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Terceiro molar (dente do siso)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Primeiro incisivo (central superior esquerdo)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Primeiro incisivo (lateral superior esquerdo)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Canino</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Primeiro pré-molar (1º pré-molar superior esquerdo)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Segundo pré-molar (2º pré-molar superior esquerdo)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Primeiro molar (superior esquerdo)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Segundo molar (superior esquerdo)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Incisivo (central inferior esquerdo)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Incisivo (lateral inferior esquerdo)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Canino (inferior esquerdo)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Primeiro pré-molar (pré-molar inferior esquerdo)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Segundo pré-molar (pré-molar inferior esquerdo)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Primeiro molar (inferior esquerdo)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Segundo molar (inferior esquerdo)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Incisivo (central inferior direito)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Segundo incisivo (lateral inferior direito)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Canino (inferior direito)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Primeiro pré-molar (pré-molar inferior direito)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Segundo pré-molar (pré-molar inferior direito)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Primeiro molar (inferior direito)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Segundo molar (inferior direito)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glândulas mamárias, sistema respiratório</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin do coração</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- blood circulation&lt;br /&gt;- heart rhythm&lt;br /&gt;- consciousness and sleep&lt;br /&gt;Highest activity: 11-13 h&lt;br /&gt;Lowest activity: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the seat of the mind. Imbalance shows as palpitations, chest tightness, poor sleep, restlessness and excitability, or as sadness and a lack of joy. In balance it gives warmth, clear thinking and calm joy in contact with other people.&lt;br /&gt;</source>
        <translation>Fase: Fogo&lt;br /&gt;Controle:&lt;br /&gt;- circulação sanguínea&lt;br /&gt;- ritmo cardíaco&lt;br /&gt;- consciência e sono&lt;br /&gt;Atividade máxima: 11-13 h&lt;br /&gt;Atividade mínima: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;O meridiano do coração governa o sangue e os vasos e é a sede da mente. O desequilíbrio se manifesta como palpitações, aperto no peito, sono ruim, inquietação e excitabilidade, ou como tristeza e falta de alegria. Em equilíbrio, traz calor humano, pensamento claro e uma alegria serena no contato com os outros.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin dos pulmões</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>Fase: Metal&lt;br /&gt;Controle:&lt;br /&gt;- respiração&lt;br /&gt;- pele e pelos do corpo&lt;br /&gt;- defesa contra influências externas&lt;br /&gt;Atividade máxima: 3-5 h&lt;br /&gt;Atividade mínima: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;O meridiano do pulmão governa a respiração e a energia captada do ar e espalha a energia protetora sobre a pele. O desequilíbrio se manifesta como tosse, falta de ar, resfriados frequentes, pele seca, tristeza e retraimento. Em equilíbrio, traz respiração profunda, boa resistência e a capacidade de deixar ir.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin do fígado</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>Fase: Madeira&lt;br /&gt;Controle:&lt;br /&gt;- armazenamento do sangue&lt;br /&gt;- livre fluxo da energia&lt;br /&gt;- tendões e olhos&lt;br /&gt;Atividade máxima: 1-3 h&lt;br /&gt;Atividade mínima: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;O meridiano do fígado mantém fluindo a energia de todo o corpo e armazena o sangue em repouso. O desequilíbrio se manifesta como irritabilidade e raiva, dores de cabeça, tensão muscular, olhos cansados e digestão irregular. Em equilíbrio, traz flexibilidade, planos que se realizam e um humor estável.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin do baço</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>Fase: Terra&lt;br /&gt;Controle:&lt;br /&gt;- digestão e assimilação&lt;br /&gt;- músculos e membros&lt;br /&gt;- manutenção do sangue nos vasos&lt;br /&gt;Atividade máxima: 9-11 h&lt;br /&gt;Atividade mínima: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;O meridiano do baço transforma os alimentos em energia e sangue e os leva pelo corpo. O desequilíbrio se manifesta como inchaço abdominal, cansaço após as refeições, membros pesados, hematomas e pensamentos preocupados que andam em círculos. Em equilíbrio, traz bom apetite, músculos firmes e uma mente clara e focada.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin dos rins</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>Fase: Água&lt;br /&gt;Controle:&lt;br /&gt;- equilíbrio hídrico&lt;br /&gt;- ossos, dentes e audição&lt;br /&gt;- crescimento e reprodução&lt;br /&gt;Atividade máxima: 17-19 h&lt;br /&gt;Atividade mínima: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;O meridiano do rim guarda a reserva inata de energia da qual todos os outros órgãos se alimentam. O desequilíbrio se manifesta como fraqueza na região lombar e nos joelhos, pés frios, zumbido nos ouvidos, micção frequente e medo. Em equilíbrio, traz resistência, força de vontade e uma força que dura até a velhice.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin do pericárdio</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>Fase: Fogo&lt;br /&gt;Controle:&lt;br /&gt;- proteção do coração&lt;br /&gt;- circulação&lt;br /&gt;- relações emocionais&lt;br /&gt;Atividade máxima: 19-21 h&lt;br /&gt;Atividade mínima: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;O meridiano do pericárdio protege o coração contra choques externos e internos e governa a proximidade com as outras pessoas. O desequilíbrio se manifesta como opressão no peito, palpitações sob estresse, sentimentos feridos e dificuldade de se abrir. Em equilíbrio, traz relações calorosas e de confiança e proteção emocional.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang do intestino delgado</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>Fase: Fogo&lt;br /&gt;Controle:&lt;br /&gt;- separação do puro e do impuro&lt;br /&gt;- absorção dos alimentos&lt;br /&gt;- clareza de julgamento&lt;br /&gt;Atividade máxima: 13-15 h&lt;br /&gt;Atividade mínima: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;O meridiano do intestino delgado seleciona o que o corpo recebe, tanto alimentos como impressões. O desequilíbrio se manifesta como dor abdominal, má absorção, dor no ombro e no pescoço e dificuldade de distinguir o que é importante. Em equilíbrio, traz bom senso e boa digestão.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang do intestino grosso</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>Fase: Metal&lt;br /&gt;Controle:&lt;br /&gt;- eliminação&lt;br /&gt;- absorção de água no cólon&lt;br /&gt;- deixar ir&lt;br /&gt;Atividade máxima: 5-7 h&lt;br /&gt;Atividade mínima: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;O meridiano do intestino grosso elimina o que o corpo já não precisa. O desequilíbrio se manifesta como prisão de ventre ou diarreia, problemas de pele, dor de dente, nariz entupido e apego ao passado. Em equilíbrio, traz leveza e disposição para o novo.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang da vesícula biliar</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>Fase: Madeira&lt;br /&gt;Controle:&lt;br /&gt;- secreção de bile&lt;br /&gt;- decisões&lt;br /&gt;- as laterais do corpo&lt;br /&gt;Atividade máxima: 23-1 h&lt;br /&gt;Atividade mínima: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;O meridiano da vesícula biliar apoia o fígado e dá a coragem de decidir. O desequilíbrio se manifesta como gosto amargo, má digestão das gorduras, enxaqueca nas têmporas, dor ao longo das laterais do corpo e indecisão. Em equilíbrio, traz coragem e decisões rápidas e acertadas.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang do estômago</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>Fase: Terra&lt;br /&gt;Controle:&lt;br /&gt;- recepção e maturação dos alimentos&lt;br /&gt;- apetite&lt;br /&gt;- descida dos alimentos&lt;br /&gt;Atividade máxima: 7-9 h&lt;br /&gt;Atividade mínima: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;O meridiano do estômago recebe os alimentos e os prepara para o baço. O desequilíbrio se manifesta como azia, náusea, arrotos, apetite excessivo ou escasso e dor na parte da frente das pernas. Em equilíbrio, traz um apetite saudável e a sensação de estar bem nutrido.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang do triplo aquecedor</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>Fase: Fogo&lt;br /&gt;Controle:&lt;br /&gt;- temperatura corporal&lt;br /&gt;- vias da água&lt;br /&gt;- coordenação das três cavidades do corpo&lt;br /&gt;Atividade máxima: 21-23 h&lt;br /&gt;Atividade mínima: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;O meridiano do triplo aquecedor liga o tórax, o abdômen superior e o inferior e mantém em equilíbrio o seu calor e os seus líquidos. O desequilíbrio se manifesta como sensação de frio ou calor em partes do corpo, inchaço, tendência a resfriados e má adaptação às mudanças. Em equilíbrio, traz uma temperatura corporal uniforme e boa capacidade de adaptação.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang da bexiga</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>Fase: Água&lt;br /&gt;Controle:&lt;br /&gt;- armazenamento e eliminação da urina&lt;br /&gt;- as costas e a coluna vertebral&lt;br /&gt;- o sistema nervoso&lt;br /&gt;Atividade máxima: 15-17 h&lt;br /&gt;Atividade mínima: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;O meridiano da bexiga percorre toda a extensão das costas e toca os pontos de todos os órgãos. O desequilíbrio se manifesta como dor nas costas, rigidez no pescoço, micção frequente ou dolorosa, tensão e medo. Em equilíbrio, traz costas relaxadas, nervos firmes e resiliência.&lt;br /&gt;</translation>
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
        <translation>Geral</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Tamanho da página</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margens</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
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
        <translation>Posição vertical</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Posição horizontal</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Cabeçalho e rodapé</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Rodapé</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vazio</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 polegadas)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 polegadas</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selecione uma imagem</translation>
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
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagem original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvar como imagem</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Análise da medição energética</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parâmetros)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(análise da medição energética)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Arquivos PNG (*.png)</translation>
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
        <translation>Opções</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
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
        <translation>Dentes</translation>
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
        <translation>Órgãos e sistemas</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dedos e setores</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Marque pelo menos uma opção</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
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
        <translation>Órgãos e sistemas</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dedos e setores</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>Não é possível converter a imagem em tons de cinza.</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>Não há nenhuma imagem para ler.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>Não é possível ler a imagem: seu formato ou tamanho não é reconhecido.</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>A imagem indica um tamanho de %1 x %2 pixels; imagens maiores que %3 x %3 não são lidas.</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>A imagem de %1 x %2 pixels não é lida: somada às imagens lidas antes dela, ocuparia mais do que os %3 MiB que as imagens de um arquivo podem ocupar depois de decodificadas.</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>Não é possível decodificar a imagem: %1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>Não é possível abrir o arquivo de imagem: %1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>Não há nenhuma imagem para gravar.</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>A imagem não é lida: seus dados não correspondem ao tamanho de %1 x %2 pixels indicado em seu cabeçalho.</translation>
    </message>
</context>
<context>
    <name>PlotNavigator</name>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Aumentar a escala X</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Diminuir a escala X</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Aumentar a escala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Diminuir a escala Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Ao início</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Ao fim</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Lista vazia</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Geral&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nome do arquivo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Criado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modificado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Dados do usuário&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nome&lt;/b&gt;</translation>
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
        <translation>Feminino</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Data de nascimento&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Adicionar nota&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Insira um nome</translation>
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
        <translation>Espaço livre em disco insuficiente</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>O %1 precisa de mais espaço livre. Libere espaço em disco excluindo arquivos antigos ou desnecessários.

Espaço livre %2 (%3)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Arquivos do Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar para CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Não foi possível gravar o arquivo %1.</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Não foi possível abrir “%1”</translation>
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
        <translation>Lista vazia</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Selecionar…</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mais…</translation>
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
        <translation>Conectando ao host</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Conexão remota estabelecida</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Conexão remota encerrada</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Erro de conexão: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Lendo bytes… %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Gravando bytes… %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Definindo os parâmetros de processamento de imagem…</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>Esta medição não foi encontrada no serviço web.</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>Esta medição ainda não foi calculada.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>O serviço web não conseguiu calcular esta medição.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>O serviço web não conseguiu calcular esta medição: %1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>Esta medição ainda não foi calculada ou o serviço web está ocupado. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>O serviço web recusou o download. Entre novamente.</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>O serviço web não conseguiu enviar esta medição (erro %1).</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>O serviço web não respondeu a tempo. Verifique a conexão com a internet.</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>Não foi possível acessar o serviço web. Verifique a conexão com a internet.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_pt.html</translation>
    </message>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_pt.html</translation>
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
        <translation>Redimensionar imagem</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Largura da imagem</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Altura da imagem</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Manter proporção</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>E</translation>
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
        <translation>Não é possível criar a medição no servidor; entre em contato com o administrador.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Login ou senha inválidos. Tente novamente.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Senha incorreta. Tente novamente.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acesso negado.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Verifique a conexão com a internet.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>O servidor recusou a criação da medição (erro %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Erro ao conectar ao servidor.
Verifique a conexão com a internet.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>O servidor não aceitou a imagem do dedo (erro %1).</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>A cada segundo</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>A cada 2 segundos</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>A cada 3 segundos</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>A cada 4 segundos</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>A cada 5 segundos</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>A cada 10 segundos</translation>
    </message>
    <message>
        <source>Every 20 seconds</source>
        <translation>A cada 20 segundos</translation>
    </message>
    <message>
        <source>Every 30 seconds</source>
        <translation>A cada 30 segundos</translation>
    </message>
    <message>
        <source>Every 60 seconds</source>
        <translation>A cada 60 segundos</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinâmica</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>Não foi possível salvar a imagem do dedo no disco: %1
Ela é mantida na memória e será salva com a próxima imagem. Libere algum espaço em disco.</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>A execução terminou antes do fim do seu tempo de preparação de %n segundo: nada foi registrado e, portanto, nada foi salvo.</numerusform>
            <numerusform>A execução terminou antes do fim do seu tempo de preparação de %n segundos: nada foi registrado e, portanto, nada foi salvo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 não foi encontrado</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>não foi possível iniciá-lo</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>terminou com o sinal %1</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>terminou com o código de saída %1</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Selecionar dispositivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Selecionar da lista:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Dispositivo selecionado:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Selecione um dispositivo adequado</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Insira o nome da pasta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Selecione uma pasta válida</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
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
        <translation>Ícones grandes na barra de ferramentas</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nervosos</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Visão colorida</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Visão simples</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parâmetros dos gráficos</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Graduação</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Mostrar segundos</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Mostrar pontos</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Abas principais</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Abas de comparação</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Cor dos marcadores</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Cor selecionada</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>colour theme</comment>
        <translation>Escuro</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Compartilhar imagem</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Please enter email address</source>
        <translation>Insira o endereço de e-mail</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Insira o endereço de e-mail do destinatário.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Endereço de e-mail inválido.</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Erro ao compartilhar.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Mensagem enviada.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Cor da fonte</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Plano de fundo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Selecionar fonte</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>Editor pequeno</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>Música dos chakras</translation>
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
        <translation>Ícone</translation>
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
        <translation>Salvar como imagem</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editar marcadores</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Imprimir tudo</translation>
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
        <translation>Salvar seleção</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Salvar seleção em um novo arquivo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Imprimir seleção</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>As amostras selecionadas não podem substituir a medição da qual vieram. Escolha outro arquivo.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Recortar a seleção?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Arquivos PNG (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>O arquivo foi modificado.
Deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Escala automática</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Estresse</translation>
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
        <translation>Ajustar o dispositivo</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>Não foi possível iniciar o programa de atualização %1: %2. O Lumivex continua em execução.</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Não enviada</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Enviada</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Enviando…</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Medições offline</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Erro ao carregar o arquivo %1</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Login ou senha inválidos. Tente novamente.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Senha incorreta. Tente novamente.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Os dados da medição estavam incorretos e não podem ser calculados.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acesso negado.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Verifique a conexão com a internet.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erro ao conectar ao servidor. Verifique a conexão com a internet.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Excluir a medição?</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Medição completa</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Um dedo</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Medição de estresse</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Modo de tensão</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinâmica</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Análise da medição energética</translation>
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
        <translation>Geral</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Invalid video file name, frame rate or frame size</source>
        <translation>Nome do arquivo de vídeo, taxa de quadros ou tamanho de quadro inválidos</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>Não foi possível preparar o arquivo de vídeo %1</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>%1 não é um vídeo legível</translation>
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
        <translation>Número total de arquivos 100 / Tamanho 400 MB / Espaço livre 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Exportar quadros</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Aguarde enquanto os quadros são exportados</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Número total de arquivos: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Espaço livre: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Selecione uma pasta para salvar o vídeo</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>Estes vídeos não foram salvos (talvez já exista um arquivo com o mesmo nome):
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Erro ao exportar os quadros do arquivo “%1”</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Excluir o arquivo?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>Não foi possível excluir estes vídeos:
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
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>Arquivos do %1 (*.lvd);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>Salvar a medição com outro nome</translation>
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
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvar como imagem</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Mostrar setores</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostrar contornos</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensões da elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raio do círculo interno</translation>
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
        <translation>Energia (C), ×10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidade média do brilho</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Ruído interno</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Ruído interno, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Comprimento do contorno interno</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raio do contorno interno</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Comprimento do contorno externo</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raio do contorno externo</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficiente de entropia</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficiente de forma</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parâmetros do espectro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensidade máxima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensidade mínima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensidade média:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensidade de pico:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Largura do espectro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posição do histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidade:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Contagem de pixels:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID do chip</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nível de preto</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energia de descarga</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nível de potência</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avanço</translation>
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
        <translation>Isolinha</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informações do dispositivo</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagem original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Todos os setores</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>dedo</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Salvar imagem do dedo</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Arquivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagem inteira</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Área&lt;/b&gt;: quantidade de quanta de luz gerados pelo objeto em unidades de computador (pixels).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Área (C)&lt;/b&gt;: razão entre a área do brilho do LUMIVEX-grama e a área do brilho do cilindro de calibração (para um setor ou para a imagem inteira).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Área normalizada &lt;/b&gt;: razão entre a área do LUMIVEX-grama e a área do oval interno.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensidade&lt;/b&gt;: energia média da emissão de luz em unidades de computador.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Ruído interno&lt;/b&gt;: quantidade de luz dentro do contorno interno do LUMIVEX-grama, característica da atividade do organismo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energia&lt;/b&gt;: energia da luz em 10&lt;sup&gt;-2&lt;/sup&gt; joules.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energia (C)&lt;/b&gt;: energia corrigida segundo o tamanho angular dos setores.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;CE (coeficiente de entropia)&lt;/b&gt;: razão entre o contorno externo e o contorno interno do LUMIVEX-grama.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;CF (coeficiente de forma)&lt;/b&gt;: calculado pela fórmula CF = aL&lt;sup&gt;2&lt;/sup&gt;/S, em que L é o comprimento do contorno externo do LUMIVEX-grama e S é a área do LUMIVEX-grama.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normas dos parâmetros calculados para um setor ou para a imagem inteira.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Muito baixa</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ideal</translation>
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
        <translation>Digite para pesquisar…</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Pesquisar para frente</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Pesquisar para trás</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Diferenciar maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Palavras inteiras</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>The log file %1 could not be emptied.</source>
        <translation>Não foi possível esvaziar o arquivo de registro %1.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>Não foi possível carregar as janelas do programa (o módulo %1 ao lado do programa): %2</translation>
    </message>
</context>
<context>
    <name>XlsxWriterLibrary</name>
    <message>
        <source>XLSX tables</source>
        <translation>Tabelas XLSX</translation>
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
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilador ligado</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Tempo limite do ventilador</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potência</translation>
    </message>
</context>
<context>
    <name>ZovLumivex</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Nível de preto [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Ganho [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energia de descarga [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frequência, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Nível de potência [0..100]</translation>
    </message>
</context>
<context>
    <name>ZovLumivex3</name>
    <message>
        <source>Chip ID</source>
        <translation>ID do chip</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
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
        <translation>Nível de potência</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avanço</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nível de preto</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Cabo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilador ligado</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Tempo limite do ventilador</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Corte à esquerda</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Adicionar pessoa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>Feminino</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Adicionar nota</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Editar pessoa</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Insira um nome</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>Insira a data de nascimento completa (dia, mês e ano) ou deixe o campo vazio</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>A data de nascimento não pode estar no futuro</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>O nome pode ter no máximo %1 caracteres</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>A nota pode ter no máximo %1 caracteres</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Excluir o marcador?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>joules</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilíbrio</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Editar marcador</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Insira um nome</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Verifique se estes dedos estão pressionados com a mesma força e na posição correta: %1 e %2. Os tamanhos das imagens são muito diferentes.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Verifique a pressão e o posicionamento correto dos dedos %1 no eletrodo. O tamanho da elipse inscrita do polegar não deve ser menor que o dos outros dedos.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Verifique a pressão e o posicionamento correto dos dedos indicador, médio e anelar %1 no eletrodo. Os tamanhos da elipse inscrita devem ser quase iguais.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Verifique a pressão e o posicionamento correto dos dedos %1 no eletrodo. O tamanho da elipse inscrita do dedo mínimo não deve ser maior que o dos outros dedos.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>das duas mãos</translation>
    </message>
    <message>
        <source>left</source>
        <translation>da mão esquerda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>da mão direita</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Verifique a posição vertical da linha azul nestes dedos: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Parte do brilho do dedo está cortada! Aproxime estes dedos do centro do quadro da imagem: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Verifique se os dois dedos estão posicionados corretamente: os tamanhos das imagens são muito diferentes.</translation>
    </message>
</context>
</TS>
