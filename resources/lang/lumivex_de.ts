<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiereserve</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>air and ether (space)</source>
        <translation>Luft und Äther (Raum)</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>Feuer und Wasser</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_de.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_de.html</translation>
    </message>
    <message>
        <source>qv_energy_full.html</source>
        <translation>qv_energy_full_de.html</translation>
    </message>
</context>
</TS>
