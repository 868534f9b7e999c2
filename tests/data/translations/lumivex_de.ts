<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DataFile</name>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Left eye</source>
        <translation>Linkes Auge</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Left eye</source>
        <translation>Linkes Auge</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
</context>
<context>
    <name>ScanWindow</name>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>S&amp;tarten</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; of %2 scans</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; von %2 Aufnahmen</translation>
    </message>
    <message numerus="yes">
        <source>%n finger(s)</source>
        <translation>
            <numerusform>%n Finger</numerusform>
            <numerusform>%n Finger</numerusform>
        </translation>
    </message>
    <message>
        <source>Press &amp;laquo;Scan&amp;raquo; and wait %L1 s</source>
        <translation>Drücken Sie &amp;laquo;Aufnahme&amp;raquo; und warten Sie %L1 s</translation>
    </message>
</context>
</TS>
