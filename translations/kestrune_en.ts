<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Kestrune</name>
    <message numerus="yes">
        <location filename="../src/gui/maindialog.cpp" line="+142"/>
        <source>The list of saved hosts opened with %n host(s); Down goes to the first.</source>
        <extracomment>Said when the list of saved hosts opens under the host field as the user types there.</extracomment>
        <translation>
            <numerusform>The list of saved hosts opened with %n host; Down goes to the first.</numerusform>
            <numerusform>The list of saved hosts opened with %n hosts; Down goes to the first.</numerusform>
        </translation>
    </message>
</context>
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
