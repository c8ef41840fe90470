<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ReplaceConfirmation</name>
    <message numerus="yes">
        <location filename="../src/gui/replaceconfirmation.cpp" line="+80"/>
        <source>… and %n more line(s).</source>
        <extracomment>After the first ten lines that Replace would remove: how many more it would remove.</extracomment>
        <translation>
            <numerusform>… and %n more line.</numerusform>
            <numerusform>… and %n more lines.</numerusform>
        </translation>
    </message>
</context>
</TS>
