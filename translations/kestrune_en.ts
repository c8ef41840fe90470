<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>HostKeyCheck</name>
    <message numerus="yes">
        <location filename="../src/core/hostkeys/hostkeycheck.cpp" line="+135"/>
        <source>ssh-keygen gave no answer within %n second(s).</source>
        <extracomment>Part of a sentence: &quot;Not saved: ssh-keygen gave no answer within 20 seconds.&quot;</extracomment>
        <translation>
            <numerusform>ssh-keygen gave no answer within %n second.</numerusform>
            <numerusform>ssh-keygen gave no answer within %n seconds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The host gave no answer within %n second(s).</source>
        <translation>
            <numerusform>The host gave no answer within %n second.</numerusform>
            <numerusform>The host gave no answer within %n seconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Kestrune</name>
    <message numerus="yes">
        <location filename="../src/gui/maindialog.cpp" line="+302"/>
        <source>The list of saved hosts opened with %n host(s); Down goes to the first.</source>
        <extracomment>Said when the list of saved hosts opens under the host field as the user types there.</extracomment>
        <translation>
            <numerusform>The list of saved hosts opened with %n host; Down goes to the first.</numerusform>
            <numerusform>The list of saved hosts opened with %n hosts; Down goes to the first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>The list of saved hosts shows %n host(s); Down goes to the first.</source>
        <translation>
            <numerusform>The list of saved hosts shows %n host; Down goes to the first.</numerusform>
            <numerusform>The list of saved hosts shows %n hosts; Down goes to the first.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemoveConfirmation</name>
    <message numerus="yes">
        <location filename="../src/gui/removeconfirmation.cpp" line="+120"/>
        <source>… and %n more line(s).</source>
        <extracomment>Said after the lines of the entry that are named; %n is how many more there are.</extracomment>
        <translation>
            <numerusform>… and %n more line.</numerusform>
            <numerusform>… and %n more lines.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+48"/>
        <source>%n hashed line(s) for %1 in %2</source>
        <extracomment>%n is how many hashed lines go, %1 the name they are for, &quot;[gateway]:922&quot;, %2 the file.</extracomment>
        <translation>
            <numerusform>%n hashed line for %1 in %2</numerusform>
            <numerusform>%n hashed lines for %1 in %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReplaceConfirmation</name>
    <message numerus="yes">
        <location filename="../src/gui/replaceconfirmation.cpp" line="+66"/>
        <source>… and %n more line(s).</source>
        <extracomment>After the first ten lines that Replace would remove: how many more it would remove.</extracomment>
        <translation>
            <numerusform>… and %n more line.</numerusform>
            <numerusform>… and %n more lines.</numerusform>
        </translation>
    </message>
</context>
</TS>
