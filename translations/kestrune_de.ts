<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../ui/about.ui" line="+14"/>
        <source>About Kestrune</source>
        <translation>Über Kestrune</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Kestrune opens SSH sessions in terminal windows, creates and installs a key pair for each host, and writes a host entry in ~/.ssh/config.d/ so that &quot;ssh USER-HOST&quot; reaches the host. It then tests, shows or edits that entry. Typing in the host field offers the hosts that ssh knows; choosing one fills in the user, the port and the jump host too.

For &quot;ssh USER-HOST&quot; to find the entries, ~/.ssh/config needs the line &quot;Include config.d/*&quot; before its first Host or Match line. After each write, Kestrune asks ssh whether it reaches the entry, and says why when it does not. It changes ~/.ssh/config only when you click &quot;Add the Line&quot;, which puts that line first and keeps the rest of the file as it was.</source>
        <translation>Kestrune öffnet SSH-Sitzungen in Terminalfenstern, erzeugt für jeden Host ein Schlüsselpaar, installiert es dort und schreibt einen Host-Eintrag in ~/.ssh/config.d/, sodass „ssh BENUTZER-HOST“ den Host erreicht. Diesen Eintrag kann es anschließend testen, anzeigen oder bearbeiten. Bei der Eingabe im Feld „Host“ schlägt es die Hosts vor, die ssh kennt; wird einer ausgewählt, trägt es auch Benutzer, Port und Jump-Host ein.

Damit „ssh BENUTZER-HOST“ die Einträge findet, braucht ~/.ssh/config vor der ersten Host- oder Match-Zeile die Zeile „Include config.d/*“. Nach jedem Schreiben fragt Kestrune, ob ssh den Eintrag verwendet, und nennt den Grund, wenn nicht. Kestrune ändert ~/.ssh/config nur, wenn Sie auf „Zeile hinzufügen“ klicken: Dann setzt es diese Zeile an den Anfang und lässt den Rest der Datei unverändert.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Licensed under the GNU General Public License, version 3 or later.</source>
        <translation>Lizenziert unter der GNU General Public License, Version 3 oder neuer.</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <location filename="../data/translatedata.cpp" line="+34"/>
        <source>Manage SSH access to many hosts from one form</source>
        <translation>SSH-Zugänge zu vielen Hosts über ein einziges Formular verwalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kestrune is a small tool for people who manage SSH access to many hosts. From one form with the remote user, the host and the port, it opens SSH sessions in terminal windows, creates a key pair for each host and installs it there, and writes a host entry for the SSH client so that the host can be reached by a short alias.</source>
        <translation>Kestrune ist ein kleines Werkzeug für alle, die SSH-Zugänge zu vielen Hosts verwalten. Über ein einziges Formular mit dem entfernten Benutzer, dem Host und dem Port öffnet es SSH-Sitzungen in Terminalfenstern, erzeugt für jeden Host ein Schlüsselpaar, installiert es dort und schreibt einen Host-Eintrag für den SSH-Client, sodass der Host über einen kurzen Alias erreichbar ist.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connect to the host in a new terminal window</source>
        <translation>Mit dem Host in einem neuen Terminalfenster verbinden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate a key pair for the host, send it with ssh-copy-id, and test key login</source>
        <translation>Ein Schlüsselpaar für den Host erzeugen, mit ssh-copy-id senden und die Anmeldung mit dem Schlüssel testen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compare the host&apos;s key with the one you trust, and trust a new key only when a fingerprint you verified names it</source>
        <translation>Den Schlüssel des Hosts mit dem vergleichen, dem Sie vertrauen, und einem neuen Schlüssel nur vertrauen, wenn er zu einem von Ihnen geprüften Fingerabdruck passt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Write, test, view, edit and remove the host entry in ~/.ssh/config.d/</source>
        <translation>Den Host-Eintrag in ~/.ssh/config.d/ schreiben, testen, anzeigen, bearbeiten und löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep port forwards with the entry, in a tunnel of its own that one click opens</source>
        <translation>Portweiterleitungen mit dem Eintrag aufbewahren, in einem eigenen Tunnel, den ein Klick öffnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a host that ssh knows to fill in the form, its user, port and jump host too</source>
        <translation>Einen Host auswählen, den ssh kennt, und damit das Formular samt Benutzer, Port und Jump-Host ausfüllen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Values are quoted so that the SSH client reads back exactly what was typed, and values that no entry can carry safely are refused with a clear message.</source>
        <translation>Werte werden so maskiert, dass der SSH-Client genau das liest, was eingegeben wurde. Werte, die sich nicht sicher in einem Eintrag speichern lassen, werden mit einer klaren Meldung abgelehnt.</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <location filename="../src/core/system/filewriting.cpp" line="+102"/>
        <source>%1 is not a folder.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is the path of what stands where a folder is needed.</extracomment>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create the folder %1: %2.</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>cannot write to the folder %1: %2.</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>In den Ordner %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location filename="../src/core/hostkeys/knownhosts.cpp" line="+432"/>
        <location filename="../src/core/system/filewriting.cpp" line="-114"/>
        <source>cannot write %1: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location filename="../src/core/entry/hostentry.cpp" line="+420"/>
        <location filename="../src/core/hostkeys/knownhosts.cpp" line="+8"/>
        <source>cannot read %1: %2.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>FormDialog</name>
    <message>
        <location filename="../src/gui/formdialog.cpp" line="+14"/>
        <source>The form %1 cannot be loaded, so its window cannot be shown.</source>
        <extracomment>%1 is the path of a form file of the program&apos;s, which could not be read or loaded.</extracomment>
        <translation>Das Formular %1 lässt sich nicht laden, daher kann sein Fenster nicht angezeigt werden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The form %1 lacks %2, so its window cannot be shown.</source>
        <extracomment>%1 is the path of a form file of the program&apos;s, %2 the object names of the widgets it lacks.</extracomment>
        <translation>Dem Formular %1 fehlt %2, daher kann sein Fenster nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>FormLoader</name>
    <message>
        <location filename="../src/gui/formloader.cpp" line="+83"/>
        <source>kestrune: cannot read the form %1: %2</source>
        <extracomment>A message on standard error; %1 is the form&apos;s path, %2 the reason.</extracomment>
        <translation>kestrune: Das Formular %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>kestrune: cannot load the form %1: %2</source>
        <extracomment>A message on standard error; %1 is the form&apos;s path, %2 the reason.</extracomment>
        <translation>kestrune: Das Formular %1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it has no layout</source>
        <translation>Es enthält kein Layout</translation>
    </message>
</context>
<context>
    <name>Forwards</name>
    <message>
        <location filename="../src/core/sshconfig/forwards.cpp" line="+110"/>
        <source>&quot;%1&quot; is not of the form -L [address:]port:host:hostport or -L [address:]port:socket.</source>
        <extracomment>%1 is the forward as typed in the Forwards field; keep the forms after &quot;form&quot; as they are.</extracomment>
        <translation>„%1“ hat nicht die Form -L [address:]port:host:hostport oder -L [address:]port:socket.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not of the form -R [address:]port:host:hostport or -R [address:]port.</source>
        <extracomment>%1 is the forward as typed in the Forwards field; keep the forms after &quot;form&quot; as they are.</extracomment>
        <translation>„%1“ hat nicht die Form -R [address:]port:host:hostport oder -R [address:]port.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not of the form -D [address:]port.</source>
        <extracomment>%1 is the forward as typed in the Forwards field; keep the form after &quot;form&quot; as it is.</extracomment>
        <translation>„%1“ hat nicht die Form -D [address:]port.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&quot;%1&quot; names &quot;%2&quot;, which is neither a host name nor an address (an IPv6 address goes in square brackets).</source>
        <extracomment>%1 is the forward as typed in the Forwards field, %2 the part of it that names a host or an address.</extracomment>
        <translation>„%1“ nennt „%2“, was weder ein Hostname noch eine Adresse ist (eine IPv6-Adresse steht in eckigen Klammern).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; has a port that is not a number from 1 to 65535.</source>
        <extracomment>%1 is the forward as typed in the Forwards field.</extracomment>
        <translation>„%1“ hat einen Port, der keine Zahl von 1 bis 65535 ist.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot; has a socket path with &quot;${&quot;, which ssh would expand as an environment variable.</source>
        <extracomment>%1 is the forward as typed in the Forwards field.</extracomment>
        <translation>„%1“ hat einen Socket-Pfad mit „${“, den ssh als Umgebungsvariable ersetzen würde.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;%1&quot; contains a control character, which no forward holds.</source>
        <extracomment>%1 is the forward as typed in the Forwards field.</extracomment>
        <translation>„%1“ enthält ein Steuerzeichen, das in keiner Weiterleitung vorkommt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; contains &quot;%2&quot;, which ssh would read as quoting, a token or a comment.</source>
        <extracomment>%1 is the forward as typed in the Forwards field, %2 the character: a quote, &quot;&quot;, &quot;%&quot; or &quot;#&quot;.</extracomment>
        <translation>„%1“ enthält „%2“, das ssh als Anführung, Platzhalter oder Kommentar lesen würde.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>&quot;%1&quot; is not followed by a forward.</source>
        <extracomment>%1 is &quot;-L&quot;, &quot;-R&quot; or &quot;-D&quot;, the last word of the Forwards field.</extracomment>
        <translation>Auf „%1“ folgt keine Weiterleitung.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot; is not a forward: each forward begins with -L, -R or -D.</source>
        <extracomment>%1 is a word of the Forwards field that is no forward.</extracomment>
        <translation>„%1“ ist keine Weiterleitung: Jede Weiterleitung beginnt mit -L, -R oder -D.</translation>
    </message>
</context>
<context>
    <name>HostCompleter</name>
    <message>
        <location filename="../src/gui/hostcompleter.cpp" line="+30"/>
        <source>%1 — %2, port %3</source>
        <extracomment>A row of the host field&apos;s list of saved entries: %1 is the host, %2 the user, %3 the port.</extracomment>
        <translation>%1 – %2, Port %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 — %2, port %3, through %4</source>
        <extracomment>A row of the host field&apos;s list of saved entries: %1 is the host, %2 the user, %3 the port, %4 the jump host (or hosts) that the host is reached through.</extracomment>
        <translation>%1 – %2, Port %3, über %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 — %2, %3, port %4</source>
        <extracomment>A row of the host field&apos;s list of saved entries: %1 is the names that the user gave the host, as &quot;web1, web1.lab, www&quot;, %2 the host, %3 the user, %4 the port.</extracomment>
        <translation>%1 – %2, %3, Port %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 — %2, %3, port %4, through %5</source>
        <extracomment>A row of the host field&apos;s list of saved entries: %1 is the names that the user gave the host, %2 the host, %3 the user, %4 the port, %5 the jump host (or hosts) that the host is reached through.</extracomment>
        <translation>%1 – %2, %3, Port %4, über %5</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>%1, line %2, runs a command for every name: no name is offered.</source>
        <extracomment>Said once in the status line; %1 is a file of the user&apos;s ssh configuration, %2 a line number.</extracomment>
        <translation>%1, Zeile %2, führt für jeden Namen einen Befehl aus: Kein Name wird angeboten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, line %2, runs a command for names matching %3: those are not offered.</source>
        <extracomment>Said once in the status line; %1 is a file of the user&apos;s ssh configuration, %2 a line number, %3 the host patterns before &quot;exec&quot; on that Match line, as &quot;*.lab&quot;.</extracomment>
        <translation>%1, Zeile %2, führt für Namen, die auf %3 passen, einen Befehl aus: Diese werden nicht angeboten.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, line %2, runs a command for the names that &quot;%3&quot; matches: those are not offered.</source>
        <extracomment>Said once in the status line; %1 is a file of the user&apos;s ssh configuration, %2 a line number, %3 the criteria before &quot;exec&quot; on that Match line, as written: &quot;user alice&quot;.</extracomment>
        <translation>%1, Zeile %2, führt für die Namen, auf die „%3“ zutrifft, einen Befehl aus: Diese werden nicht angeboten.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The forwards are now empty.</source>
        <extracomment>Said after the sentence on the fields a chosen saved host filled in.</extracomment>
        <translation>Die Weiterleitungen sind jetzt leer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The forwards are now %1.</source>
        <translation>Die Weiterleitungen sind jetzt %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Filled in the host %1, the user %2 and the port %3.</source>
        <extracomment>Said when a saved host is chosen from the host field&apos;s list; %1 is the host, %2 the user, %3 the port.</extracomment>
        <translation>Host %1, Benutzer %2 und Port %3 eingetragen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The jump host is now empty; filled in the host %1, the user %2 and the port %3.</source>
        <extracomment>Said when a saved host is chosen from the host field&apos;s list; %1 is the host, %2 the user, %3 the port.</extracomment>
        <translation>Jump-Host geleert; Host %1, Benutzer %2 und Port %3 eingetragen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The jump host is now %1; filled in the host %2, the user %3 and the port %4.</source>
        <extracomment>Said when a saved host is chosen from the host field&apos;s list; %1 is the jump host (or hosts), %2 the host, %3 the user, %4 the port.</extracomment>
        <translation>Jump-Host %1 sowie Host %2, Benutzer %3 und Port %4 eingetragen.</translation>
    </message>
</context>
<context>
    <name>HostEntry</name>
    <message>
        <location filename="../src/core/entry/hostentry.cpp" line="-358"/>
        <source>the user contains a line break.</source>
        <translation>Der Benutzername enthält einen Zeilenumbruch.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the user contains a tab.</source>
        <translation>Der Benutzername enthält einen Tabulator.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the user contains the control character %1.</source>
        <extracomment>%1 is the control character&apos;s code point, as in &quot;U+0085&quot;.</extracomment>
        <translation>Der Benutzername enthält das Steuerzeichen %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the host contains a line break.</source>
        <translation>Der Hostname enthält einen Zeilenumbruch.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the host contains a tab.</source>
        <translation>Der Hostname enthält einen Tabulator.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the host contains the control character %1.</source>
        <extracomment>%1 is the control character&apos;s code point, as in &quot;U+0085&quot;.</extracomment>
        <translation>Der Hostname enthält das Steuerzeichen %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the port contains a line break.</source>
        <translation>Der Port enthält einen Zeilenumbruch.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the port contains a tab.</source>
        <translation>Der Port enthält einen Tabulator.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the port contains the control character %1.</source>
        <extracomment>%1 is the control character&apos;s code point, as in &quot;U+0085&quot;.</extracomment>
        <translation>Der Port enthält das Steuerzeichen %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the alias contains a line break.</source>
        <translation>Der Alias enthält einen Zeilenumbruch.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the alias contains a tab.</source>
        <translation>Der Alias enthält einen Tabulator.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the alias contains the control character %1.</source>
        <extracomment>%1 is the control character&apos;s code point, as in &quot;U+0085&quot;.</extracomment>
        <translation>Der Alias enthält das Steuerzeichen %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the key path contains a line break.</source>
        <translation>Der Schlüsselpfad enthält einen Zeilenumbruch.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the key path contains a tab.</source>
        <translation>Der Schlüsselpfad enthält einen Tabulator.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the key path contains the control character %1.</source>
        <extracomment>%1 is the control character&apos;s code point, as in &quot;U+0085&quot;.</extracomment>
        <translation>Der Schlüsselpfad enthält das Steuerzeichen %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the user is empty.</source>
        <translation>Das Feld „Benutzer“ ist leer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the host is empty.</source>
        <translation>Das Feld „Host“ ist leer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the port &quot;%1&quot; is not a number from 1 to 65535.</source>
        <extracomment>%1 is the port as typed in the form.</extracomment>
        <translation>Der Port „%1“ ist keine Zahl zwischen 1 und 65535.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the alias is empty.</source>
        <translation>Der Alias ist leer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the alias &quot;%1&quot; contains &quot;%2&quot;, which ssh reads as a wildcard.</source>
        <extracomment>%1 is the alias (the user, &quot;-&quot; and the host), %2 the wildcard it holds: &quot;*&quot; or &quot;?&quot;.</extracomment>
        <translation>Der Alias „%1“ enthält „%2“, das ssh als Platzhalter auswertet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the alias &quot;%1&quot; begins with &quot;!&quot;, which ssh reads as a negation.</source>
        <extracomment>%1 is the alias: the user, &quot;-&quot; and the host.</extracomment>
        <translation>Der Alias „%1“ beginnt mit „!“, das ssh als Verneinung auswertet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the key path &quot;%1&quot; contains &quot;${&quot;, which ssh would expand as an environment variable.</source>
        <extracomment>%1 is the path of the private key.</extracomment>
        <translation>Der Schlüsselpfad „%1“ enthält „${“, das ssh als Beginn einer Umgebungsvariablen auswerten würde.</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>The host is %1 in the entry now, and would be %2.</source>
        <extracomment>%1 is the host the entry names now, %2 the host it would name.</extracomment>
        <translation>Der Host ist im Eintrag bisher %1 und wäre nach dem Ersetzen %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The user is %1 in the entry now, and would be %2.</source>
        <extracomment>%1 is the user the entry names now, %2 the user it would name.</extracomment>
        <translation>Der Benutzer ist im Eintrag bisher %1 und wäre nach dem Ersetzen %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The port is %1 in the entry now, and would be %2.</source>
        <extracomment>%1 is the port the entry names now, %2 the port it would name.</extracomment>
        <translation>Der Port ist im Eintrag bisher %1 und wäre nach dem Ersetzen %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The entry names the key %1 now, and would name none.</source>
        <extracomment>%1 is the path of the key that the entry names now.</extracomment>
        <translation>Der Eintrag gibt bisher den Schlüssel %1 an und würde nach dem Ersetzen keinen angeben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The entry names no key now, and would name %1.</source>
        <extracomment>%1 is the path of the key that the entry would name.</extracomment>
        <translation>Der Eintrag gibt bisher keinen Schlüssel an und würde nach dem Ersetzen %1 angeben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The entry names the key %1 now, and would name %2.</source>
        <extracomment>%1 is the path of the key that the entry names now, %2 the one it would name.</extracomment>
        <translation>Der Eintrag gibt bisher den Schlüssel %1 an und würde nach dem Ersetzen %2 angeben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The entry goes through %1 now, and would reach the host directly.</source>
        <extracomment>%1 is the jump host (or hosts) that the entry goes through now.</extracomment>
        <translation>Der Eintrag führt bisher über %1 und würde den Host nach dem Ersetzen direkt erreichen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The entry reaches the host directly now, and would go through %1.</source>
        <extracomment>%1 is the jump host (or hosts) that the entry would go through.</extracomment>
        <translation>Der Eintrag erreicht den Host bisher direkt und würde nach dem Ersetzen über %1 führen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The entry goes through %1 now, and would go through %2.</source>
        <extracomment>%1 is the jump host (or hosts) that the entry goes through now, %2 the one it would go through.</extracomment>
        <translation>Der Eintrag führt bisher über %1 und würde nach dem Ersetzen über %2 führen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The entry checks the host&apos;s key under %1 now, and would check it under the host&apos;s own name.</source>
        <extracomment>%1 is the name (a HostKeyAlias) under which the entry has ssh check the host&apos;s key now.</extracomment>
        <translation>Der Eintrag prüft den Schlüssel des Hosts jetzt unter %1 und würde ihn dann unter dem eigenen Namen des Hosts prüfen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The entry checks the host&apos;s key under the host&apos;s own name now, and would check it under %1.</source>
        <extracomment>%1 is the name (a HostKeyAlias) under which the entry would have ssh check the host&apos;s key.</extracomment>
        <translation>Der Eintrag prüft den Schlüssel des Hosts jetzt unter dem eigenen Namen des Hosts und würde ihn dann unter %1 prüfen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The entry checks the host&apos;s key under %1 now, and would check it under %2.</source>
        <extracomment>%1 is the name (a HostKeyAlias) under which the entry has ssh check the host&apos;s key now, %2 the one it would name.</extracomment>
        <translation>Der Eintrag prüft den Schlüssel des Hosts jetzt unter %1 und würde ihn dann unter %2 prüfen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The forwards are %1 in the entry now, and would be none.</source>
        <extracomment>%1 is the forwards that the entry&apos;s tunnel holds now, as typed in the Forwards field: &quot;-L 5432:localhost:5432 -D 1080&quot;.</extracomment>
        <translation>Die Weiterleitungen sind im Eintrag jetzt %1 und wären dann keine.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The entry holds no forwards now, and would hold %1.</source>
        <extracomment>%1 is the forwards that the entry&apos;s tunnel would hold, as typed in the Forwards field.</extracomment>
        <translation>Der Eintrag enthält jetzt keine Weiterleitungen und enthielte dann %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The forwards are %1 in the entry now, and would be %2.</source>
        <extracomment>%1 is the forwards that the entry&apos;s tunnel holds now, %2 those it would hold, as typed in the Forwards field.</extracomment>
        <translation>Die Weiterleitungen sind im Eintrag jetzt %1 und wären dann %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 changed since the confirmation opened; Write Config again to see what it holds now.</source>
        <extracomment>%1 is the path of the entry file, which another program (an editor) changed, made or removed while the confirmation to replace it was open.</extracomment>
        <translation>%1 hat sich geändert, seit die Rückfrage geöffnet wurde; wählen Sie erneut „Schreiben“, um zu sehen, was die Datei jetzt enthält.</translation>
    </message>
</context>
<context>
    <name>HostForm</name>
    <message>
        <location filename="../src/core/entry/hostform.cpp" line="+28"/>
        <source>The jump host contains a control character, which no host name holds.</source>
        <translation>Das Feld „Jump-Host“ enthält ein Steuerzeichen, das in keinem Hostnamen vorkommt.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The jump host contains white space, which would split it in two.</source>
        <translation>Das Feld „Jump-Host“ enthält ein Leerzeichen, das den Wert in zwei Teile trennen würde.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The jump host contains a quote or a backslash, which ssh would read as quoting.</source>
        <translation>Das Feld „Jump-Host“ enthält ein Anführungszeichen oder einen Backslash; ssh würde diese Zeichen als Maskierung auswerten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The jump host begins with &quot;-&quot;, which ssh would take for an option.</source>
        <translation>Das Feld „Jump-Host“ beginnt mit „-“; ssh würde den Wert als Option verstehen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The jump host has an empty hop: a comma at its start or end, or two commas in a row.</source>
        <translation>Das Feld „Jump-Host“ enthält einen leeren Hop: ein Komma am Anfang oder Ende oder zwei Kommas hintereinander.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The jump host contains &quot;%1&quot;, which ssh would not pass on as typed: it belongs in no host name.</source>
        <extracomment>%1 is the character, such as &quot;%&quot; or &quot;*&quot;.</extracomment>
        <translation>Das Feld „Jump-Host“ enthält „%1“, das ssh nicht wie eingegeben weitergeben würde; es gehört in keinen Hostnamen.</translation>
    </message>
    <message>
        <location filename="../src/core/entry/destination.cpp" line="+36"/>
        <source>The user is empty.</source>
        <translation>Das Feld „Benutzer“ ist leer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user contains &quot;/&quot;, which would put its entry and key files outside their folders.</source>
        <translation>Der Benutzername enthält „/“; seine Eintrags- und Schlüsseldateien lägen dann außerhalb ihrer Ordner.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user begins with &quot;-&quot;, which a tool would take for an option.</source>
        <translation>Der Benutzername beginnt mit „-“; ein Werkzeug würde ihn als Option verstehen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The host is empty.</source>
        <translation>Das Feld „Host“ ist leer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The host contains &quot;/&quot;, which would put its entry and key files outside their folders.</source>
        <translation>Der Hostname enthält „/“; seine Eintrags- und Schlüsseldateien lägen dann außerhalb ihrer Ordner.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The host begins with &quot;-&quot;, which a tool would take for an option.</source>
        <translation>Der Hostname beginnt mit „-“; ein Werkzeug würde ihn als Option verstehen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The port is empty.</source>
        <translation>Das Feld „Port“ ist leer.</translation>
    </message>
</context>
<context>
    <name>HostKeyCheck</name>
    <message numerus="yes">
        <location filename="../src/core/hostkeys/hostkeycheck.cpp" line="+135"/>
        <source>ssh-keygen gave no answer within %n second(s).</source>
        <extracomment>Part of a sentence: &quot;Not saved: ssh-keygen gave no answer within 20 seconds.&quot;</extracomment>
        <translation>
            <numerusform>ssh-keygen hat innerhalb von %n Sekunde nicht geantwortet.</numerusform>
            <numerusform>ssh-keygen hat innerhalb von %n Sekunden nicht geantwortet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The host gave no answer within %n second(s).</source>
        <translation>
            <numerusform>Der Host hat innerhalb von %n Sekunde nicht geantwortet.</numerusform>
            <numerusform>Der Host hat innerhalb von %n Sekunden nicht geantwortet.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1 ended unexpectedly.</source>
        <extracomment>%1 is a program, ssh or ssh-keygen; a sentence of its own, where a check fails.</extracomment>
        <translation>%1 wurde unerwartet beendet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ended unexpectedly.</source>
        <comment>after a colon</comment>
        <extracomment>%1 is a program, ssh or ssh-keygen; part of a sentence, after &quot;Not saved: &quot;.</extracomment>
        <translation>%1 wurde unerwartet beendet.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 could not be started.</source>
        <extracomment>%1 is a program, ssh or ssh-keygen; a sentence of its own, where a check fails.</extracomment>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be started.</source>
        <comment>after a colon</comment>
        <extracomment>%1 is a program, ssh or ssh-keygen; part of a sentence, after &quot;Not saved: &quot;.</extracomment>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This host&apos;s key is kept under the name %1, which a known-hosts line cannot hold; Trust is not offered.</source>
        <extracomment>%1 is the name under which ssh keeps the host&apos;s key (its HostKeyAlias), as the configuration gives it.</extracomment>
        <translation>Der Schlüssel dieses Hosts wird unter dem Namen %1 geführt, den keine known_hosts-Zeile aufnehmen kann; Vertrauen wird nicht angeboten.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Kestrune cannot tell the known-hosts files %1 apart, since a path holds a space; Trust is not offered.</source>
        <extracomment>%1 is the list of known-hosts files as ssh prints it, paths with spaces in them among them.</extracomment>
        <translation>Kestrune kann die known_hosts-Dateien %1 nicht auseinanderhalten, weil ein Pfad ein Leerzeichen enthält; Vertrauen wird nicht angeboten.</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>No temporary folder could be made: %1.</source>
        <extracomment>%1 is why, as the system says it; a sentence of its own, where a check fails.</extracomment>
        <translation>Es ließ sich kein temporärer Ordner anlegen: %1.</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+158"/>
        <source>ssh ended without a message.</source>
        <translation>ssh wurde ohne Meldung beendet.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>No temporary folder could be made: %1.</source>
        <comment>after a colon</comment>
        <extracomment>%1 is why, as the system says it; part of a sentence, after &quot;Not saved: &quot;.</extracomment>
        <translation>Es ließ sich kein temporärer Ordner anlegen: %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the key is not one the host offered in the last check.</source>
        <extracomment>Part of a sentence: &quot;Not saved: the key is not one the host offered in the last check.&quot;</extracomment>
        <translation>Der Schlüssel gehört nicht zu denen, die der Host bei der letzten Prüfung angeboten hat.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the known keys could not be read.</source>
        <extracomment>Part of a sentence: &quot;Not removed: the known keys could not be read.&quot;</extracomment>
        <translation>die bekannten Schlüssel konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/core/hostkeys/knownhosts.cpp" line="+7"/>
        <source>%1 changed meanwhile; check the host again.</source>
        <extracomment>Part of a sentence: &quot;Not saved: PATH changed meanwhile; check the host again.&quot;</extracomment>
        <translation>%1 hat sich inzwischen geändert; prüfen Sie den Host erneut.</translation>
    </message>
</context>
<context>
    <name>HostKeyDialog</name>
    <message>
        <location filename="../ui/host_key-dialog.ui" line="+14"/>
        <source>Kestrune: Host Key</source>
        <translation>Kestrune: Host-Schlüssel</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>&amp;Fingerprint you verified, from the host&apos;s console or its administrator:</source>
        <translation>&amp;Fingerabdruck, den Sie an der Konsole des Hosts oder bei seiner Administration geprüft haben:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>SHA256:… or the public key line</source>
        <translation>SHA256:… oder die Zeile des öffentlichen Schlüssels</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On the host: ssh-keygen -lf /etc/ssh/ssh_host_ed25519_key.pub prints the fingerprint of its Ed25519 key</source>
        <translation>Auf dem Host gibt ssh-keygen -lf /etc/ssh/ssh_host_ed25519_key.pub den Fingerabdruck seines Ed25519-Schlüssels aus</translation>
    </message>
    <message>
        <location filename="../src/gui/hostkeydialog.cpp" line="+22"/>
        <source>&amp;Trust This Key</source>
        <translation>Diesem Schlüssel &amp;vertrauen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Host key saved for %1 in %2.</source>
        <translation>Host-Schlüssel für %1 in %2 gespeichert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host key saved for %1 in %2; the earlier file is %3.</source>
        <extracomment>%1 is the name under which ssh keeps the host&apos;s key, &quot;[gateway]:922&quot;; %2 the known-hosts file, %3 the copy of it as it was before.</extracomment>
        <translation>Host-Schlüssel für %1 in %2 gespeichert; die bisherige Datei wurde als %3 gesichert.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not saved: %1</source>
        <extracomment>&quot;Not saved&quot; qualifies the host key; %1 is why, as the rest of the sentence.</extracomment>
        <translation>Host-Schlüssel nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Asking the host for its key…</source>
        <translation>Schlüssel des Hosts wird abgefragt …</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>ssh knows this host&apos;s key as %1, but keeps it in no file of yours: your configuration says UserKnownHostsFile none.</source>
        <extracomment>%1 is the name under which ssh keeps the host&apos;s key, &quot;[gateway]:922&quot;; keep &quot;UserKnownHostsFile none&quot;.</extracomment>
        <translation>ssh kennt den Schlüssel dieses Hosts unter dem Namen %1, speichert ihn aber in keiner Ihrer Dateien, da Ihre Konfiguration UserKnownHostsFile none festlegt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ssh keeps this host&apos;s key as %1 in %2.</source>
        <extracomment>%1 is the name under which ssh keeps the host&apos;s key, &quot;[gateway]:922&quot;; %2 the known-hosts file.</extracomment>
        <translation>ssh speichert den Schlüssel dieses Hosts unter dem Namen %1 in %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 in %2, line %3, also trusts %4 %5 for this host; Kestrune does not change pattern lines.</source>
        <extracomment>A known key on a line whose names are patterns: %1 those names, &quot;[10.0.0.2]:*&quot;; %2 the file, %3 the line&apos;s number, %4 the key&apos;s type, %5 its fingerprint.</extracomment>
        <translation>%1 in %2, Zeile %3, vertraut auch für diesen Host %4 %5; Zeilen mit Mustern ändert Kestrune nicht.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 %2, in %3, which Kestrune does not change</source>
        <extracomment>A known key: %1 its type, %2 its fingerprint, %3 the file that holds it, which Kestrune does not change.</extracomment>
        <translation>%1 %2, in der Datei %3, die Kestrune nicht ändert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, on a line that also serves %3, which keep it</source>
        <extracomment>A known key whose line serves other hosts too: %1 its type, %2 its fingerprint, %3 those other names, &quot;gw.example, [10.0.0.2]:2523&quot;, which keep the key after Trust.</extracomment>
        <translation>%1 %2, in einer Zeile, die auch für %3 gilt; diese behalten ihn</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 %2, marked revoked</source>
        <extracomment>A known key marked @revoked: %1 its type, %2 its fingerprint.</extracomment>
        <translation>%1 %2, als widerrufen markiert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, marked revoked in %3, which Kestrune does not change</source>
        <extracomment>A known key marked @revoked: %1 its type, %2 its fingerprint, %3 the file that holds it, which Kestrune does not change.</extracomment>
        <translation>%1 %2, als widerrufen markiert, in der Datei %3, die Kestrune nicht ändert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %2, a certificate authority for the host</source>
        <extracomment>A known key marked @cert-authority: %1 its type, %2 its fingerprint.</extracomment>
        <translation>%1 %2, Zertifizierungsstelle für den Host</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, a certificate authority for the host in %3, which Kestrune does not change</source>
        <extracomment>A known key marked @cert-authority: %1 its type, %2 its fingerprint, %3 the file that holds it, which Kestrune does not change.</extracomment>
        <translation>%1 %2, Zertifizierungsstelle für den Host, in der Datei %3, die Kestrune nicht ändert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No key is known for %1.</source>
        <extracomment>%1 is the name under which ssh keeps the host&apos;s key, &quot;[gateway]:922&quot;.</extracomment>
        <translation>Für %1 ist kein Schlüssel bekannt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Known keys:</source>
        <extracomment>Followed by the known keys, one a line: type and fingerprint.</extracomment>
        <translation>Bekannte Schlüssel:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The host offers:</source>
        <extracomment>Followed by the keys the host offers now, one a line: type and fingerprint.</extracomment>
        <translation>Der Host bietet an:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The host offers the key that you trust.</source>
        <translation>Der Host bietet den Schlüssel an, dem Sie vertrauen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No key of this host is known yet: check the offered fingerprint another way, then paste it below to trust it.</source>
        <translation>Von diesem Host ist noch kein Schlüssel bekannt: Prüfen Sie den angebotenen Fingerabdruck auf anderem Weg und fügen Sie ihn dann unten ein, um ihm zu vertrauen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The host&apos;s key differs from the one you trust. This happens when the host was rebuilt, and also when someone is in between: check the new fingerprint another way before you trust it.</source>
        <translation>Der Schlüssel des Hosts ist ein anderer als der, dem Sie vertrauen. Das geschieht, wenn der Host neu aufgesetzt wurde, aber auch, wenn sich jemand dazwischengeschaltet hat: Prüfen Sie den neuen Fingerabdruck auf anderem Weg, bevor Sie ihm vertrauen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+57"/>
        <source>The key the host offers is marked revoked: it is never trusted.</source>
        <translation>Der Schlüssel, den der Host anbietet, ist als widerrufen markiert: Ihm wird nie vertraut.</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>The host could not be reached. ssh says: %1</source>
        <extracomment>%1 is ssh&apos;s own message, one line or more.</extracomment>
        <translation>Der Host war nicht erreichbar. ssh meldet: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The host&apos;s certificate is signed by the authority you trust: %1. No key needs to be trusted.</source>
        <extracomment>%1 is the fingerprint of the certificate authority, &quot;SHA256:…&quot;.</extracomment>
        <translation>Das Zertifikat des Hosts ist von der Zertifizierungsstelle signiert, der Sie vertrauen: %1. Keinem Schlüssel muss vertraut werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A jump host&apos;s own key is not one you trust, so the host was not asked: verify the jump host first. ssh says: %1</source>
        <extracomment>%1 is ssh&apos;s own message, one line or more, which names the jump host.</extracomment>
        <translation>Dem Schlüssel eines Jump-Hosts vertrauen Sie nicht, daher wurde der Host nicht gefragt: Prüfen Sie zuerst den Jump-Host. ssh meldet: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The host was not asked. ssh says: %1</source>
        <extracomment>%1 is ssh&apos;s own message, one line or more.</extracomment>
        <translation>Der Host wurde nicht gefragt. ssh meldet: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No key can be trusted here now: the lines above say why.</source>
        <translation>Hier kann jetzt keinem Schlüssel vertraut werden; die Zeilen darüber nennen den Grund.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This names the key that the host offers.</source>
        <translation>Das ist der Schlüssel, den der Host anbietet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This names another key than the one the host offers: do not trust it.</source>
        <translation>Das ist ein anderer Schlüssel als der, den der Host anbietet: Vertrauen Sie ihm nicht.</translation>
    </message>
</context>
<context>
    <name>IncludeConfigDialog</name>
    <message>
        <location filename="../ui/include_config-dialog.ui" line="+14"/>
        <source>Kestrune: Host Entry Not Reached</source>
        <translation>Kestrune: Host-Eintrag wird nicht verwendet</translation>
    </message>
</context>
<context>
    <name>IncludeDialog</name>
    <message>
        <location filename="../src/gui/includedialog.cpp" line="+73"/>
        <source>ssh does not read %1: %2 does not exist.</source>
        <extracomment>%1 is the entry&apos;s path, %2 the path of the user&apos;s ssh configuration.</extracomment>
        <translation>ssh liest %1 nicht: %2 existiert nicht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ssh does not read %1: the line &quot;Include config.d/*&quot; in %2 comes after a Host or Match line, so it belongs to that block and applies only where the block does.</source>
        <extracomment>%1 is the entry&apos;s path, %2 the path of the user&apos;s ssh configuration.</extracomment>
        <translation>ssh liest %1 nicht: Die Zeile „Include config.d/*“ in %2 steht nach einer Host- oder Match-Zeile; sie gehört damit zu diesem Block und gilt nur dort, wo er gilt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ssh does not read %1: %2 has no line &quot;Include config.d/*&quot; before its first Host or Match line.</source>
        <extracomment>%1 is the entry&apos;s path, %2 the path of the user&apos;s ssh configuration.</extracomment>
        <translation>ssh liest %1 nicht: %2 hat vor seiner ersten Host- oder Match-Zeile keine Zeile „Include config.d/*“.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ssh reads %1, but earlier lines of its configuration set other values first.</source>
        <extracomment>%1 is the entry&apos;s path.</extracomment>
        <translation>ssh liest %1, aber weiter oben in seiner Konfiguration gesetzte Werte haben Vorrang.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ssh reads the configuration in %1, the account&apos;s home, not in %2, where the entry was written.</source>
        <extracomment>%1 is the account&apos;s home in the password database, %2 the home the entry was written in.</extracomment>
        <translation>ssh liest die Konfiguration in %1, dem persönlichen Ordner des Kontos, nicht in %2, in den der Eintrag geschrieben wurde.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ssh reports an error in its configuration, which stops every ssh command: %1</source>
        <extracomment>%1 is ssh&apos;s own message.</extracomment>
        <translation>ssh meldet einen Fehler in seiner Konfiguration, an dem jeder ssh-Befehl scheitert: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The entry does not lead where the form does: &quot;ssh %1&quot; goes to %2, port %3; &quot;ssh %4&quot; goes to %5, port %6.</source>
        <extracomment>%1 is the alias, %2 and %3 the host and port ssh takes it to; %4 is the host of the form, %5 and %6 the host and port ssh takes that one to, through the user&apos;s own configuration.</extracomment>
        <translation>Der Eintrag führt nicht dorthin, wohin das Formular führt: „ssh %1“ geht zu %2, Port %3; „ssh %4“ geht zu %5, Port %6.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>They differ in %1 too.</source>
        <extracomment>Follows the sentence above; %1 is the list of ssh_config keywords that differ, &quot;proxycommand&quot;.</extracomment>
        <translation>Sie unterscheiden sich auch in %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;ssh %1&quot; reaches the entry&apos;s tunnel, but other lines of your configuration clear its forwards: ssh opens none; the tunnel&apos;s block holds %2.</source>
        <extracomment>%1 is the alias of the entry&apos;s tunnel, %2 the forwards its block holds, as ssh -G prints them: &quot;localforward 5432 [localhost]:5432, dynamicforward 1080&quot;.</extracomment>
        <translation>„ssh %1“ erreicht den Tunnel des Eintrags, aber andere Zeilen Ihrer Konfiguration löschen seine Weiterleitungen: ssh öffnet keine; der Block des Tunnels enthält %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;ssh %1&quot; reaches the entry&apos;s tunnel, but other lines of your configuration change its forwards: ssh opens %2; the tunnel&apos;s block holds %3.</source>
        <extracomment>%1 is the alias of the entry&apos;s tunnel, %2 the forwards ssh opens for it, %3 those its block holds, each list as ssh -G prints it: &quot;localforward 5432 [localhost]:5432, dynamicforward 1080&quot;.</extracomment>
        <translation>„ssh %1“ erreicht den Tunnel des Eintrags, aber andere Zeilen Ihrer Konfiguration ändern seine Weiterleitungen: ssh öffnet %2; der Block des Tunnels enthält %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ssh reads &quot;%1&quot; as a user and a host, so &quot;ssh %1&quot; never reaches the entry. It is saved, for use through another name.</source>
        <extracomment>%1 is the alias, which holds &quot;@&quot;.</extracomment>
        <translation>ssh liest „%1“ als Benutzer und Host, daher verwendet „ssh %1“ den Eintrag nie. Er ist gespeichert und lässt sich unter einem anderen Alias verwenden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ssh refuses &quot;%1&quot; as a destination: %2. The entry is saved, but &quot;ssh %1&quot; cannot reach it.</source>
        <extracomment>%1 is the alias, %2 ssh&apos;s own message.</extracomment>
        <translation>ssh lehnt „%1“ als Ziel ab: %2. Der Eintrag ist gespeichert, aber „ssh %1“ kann ihn nicht verwenden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;ssh %1&quot; would reach %2 as %3 on port %4.</source>
        <extracomment>%1 is the alias, %2 the host, %3 the user and %4 the port that ssh would use.</extracomment>
        <translation>„ssh %1“ würde sich als %3 über Port %4 mit %2 verbinden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;ssh %1&quot; would reach %2 as %3 on port %4, through %5.</source>
        <extracomment>%1 is the alias, %2 the host, %3 the user and %4 the port that ssh would use, %5 the jump host (or hosts) it would go through.</extracomment>
        <translation>„ssh %1“ würde sich über den Jump-Host %5 als %3 mit %2 (Port %4) verbinden.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Add the Line</source>
        <translation>Zeile &amp;hinzufügen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Not Now</source>
        <extracomment>The button that closes the dialog without adding the line.</extracomment>
        <translation>&amp;Nicht jetzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>IncludeLine</name>
    <message>
        <location filename="../src/core/entry/includeline.cpp" line="+73"/>
        <source>%1 is not a regular file.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is the path of ~/.ssh/config.</extracomment>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot read %1: %2.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot write %1: %2.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>Kestrune</name>
    <message>
        <location filename="../ui/kestrune.ui" line="+22"/>
        <source>&amp;User:</source>
        <translation>Ben&amp;utzer:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>remote user name</source>
        <translation>Benutzername auf dem Host</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The user name on the remote host</source>
        <translation>Der Benutzername auf dem entfernten Host</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>host name or address</source>
        <translation>Hostname oder Adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The remote host: a name or an address</source>
        <translation>Der entfernte Host: ein Name oder eine Adresse</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>port number</source>
        <translation>Portnummer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The SSH port of the remote host</source>
        <translation>Der SSH-Port des entfernten Hosts</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Jump host:</source>
        <translation>&amp;Jump-Host:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Optional: the host that every action goes through to reach the remote host, as ssh -J takes it: a host, USER@HOST:PORT, an alias of your ~/.ssh/config, or several separated by commas</source>
        <translation>Optional: der Host, über den jede Aktion den entfernten Host erreicht, so wie ssh -J ihn annimmt: ein Host, BENUTZER@HOST:PORT, ein Alias aus Ihrer ~/.ssh/config oder mehrere, durch Kommas getrennt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Forwards:</source>
        <translation>&amp;Weiterleitungen:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Optional: port forwards as ssh takes them after -L, -R and -D, several separated by spaces. Write Config keeps them in a tunnel of the entry&apos;s own, USER-HOST-tunnel, which Open Tunnel opens; sessions through the entry open none</source>
        <translation>Optional: Portweiterleitungen, wie ssh sie nach -L, -R und -D annimmt, mehrere durch Leerzeichen getrennt. „Schreiben“ legt sie in einem eigenen Tunnel des Eintrags ab, BENUTZER-HOST-tunnel, den „Tunnel öffnen“ öffnet; Sitzungen über den Eintrag öffnen keine</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Name the key in the &amp;entry</source>
        <translation>Schlüssel im &amp;Eintrag angeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When ticked, Write Config adds IdentityFile ~/.ssh/USER-HOST to the entry, if that key exists</source>
        <translation>Wenn aktiviert, fügt „Schreiben“ dem Eintrag IdentityFile ~/.ssh/BENUTZER-HOST hinzu, sofern dieser Schlüssel existiert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connections &amp;Menu</source>
        <translation>Verbindungs&amp;menü</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens a terminal window running your script ~/bin/kestrune-menu.sh</source>
        <translation>Öffnet ein Terminalfenster mit Ihrem Skript ~/bin/kestrune-menu.sh</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Open Tu&amp;nnel</source>
        <translation>Tunnel &amp;öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens a terminal window running: ssh USER-HOST-tunnel, which opens the forwards that Write Config saved with the entry, with its key and jump host; closing the window closes the tunnel</source>
        <translation>Öffnet ein Terminalfenster mit: ssh BENUTZER-HOST-tunnel, das die Weiterleitungen öffnet, die „Schreiben“ mit dem Eintrag gespeichert hat, mit dessen Schlüssel und Jump-Host; das Schließen des Fensters schließt den Tunnel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Key pair for this host</source>
        <translation>Schlüsselpaar für diesen Host</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Remove Conf&amp;ig</source>
        <translation>Lös&amp;chen</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>Ve&amp;rify Host Key</source>
        <translation>Host-Schlüssel prü&amp;fen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the key that ssh knows for this host and the key the host offers now, and trusts a new key only when you paste its fingerprint, verified another way</source>
        <translation>Zeigt den Schlüssel, den ssh für diesen Host kennt, und den Schlüssel, den der Host jetzt anbietet, und vertraut einem neuen Schlüssel nur, wenn Sie seinen auf anderem Weg geprüften Fingerabdruck einfügen</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>&amp;Generate Key</source>
        <translation>Schlüssel er&amp;zeugen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Send Key</source>
        <translation>Schlüssel &amp;senden</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Opens a terminal window running: cat ~/.ssh/config.d/USER-HOST, for the entry of the form</source>
        <translation>Öffnet ein Terminalfenster mit: cat ~/.ssh/config.d/BENUTZER-HOST, für den Eintrag des Formulars</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Opens the entry of the form, ~/.ssh/config.d/USER-HOST, in gedit</source>
        <translation>Öffnet den Eintrag des Formulars, ~/.ssh/config.d/BENUTZER-HOST, in gedit</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>&amp;Test Keys</source>
        <translation>Schlüssel &amp;testen</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Opens a terminal window running: ssh -p PORT USER@HOST, as you would type it; where your agent holds many keys, Test Config logs in with the host&apos;s own key instead</source>
        <translation>Öffnet ein Terminalfenster mit: ssh -p PORT BENUTZER@HOST, so wie Sie es eingeben würden; enthält Ihr SSH-Agent viele Schlüssel, meldet sich „Testen“ stattdessen mit dem eigenen Schlüssel des Hosts an</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Key t&amp;ype:</source>
        <translation>Schlüsselt&amp;yp:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The type of key pair that Generate Key makes</source>
        <translation>Der Typ des Schlüsselpaars, das „Schlüssel erzeugen“ anlegt</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Opens a terminal window running: ssh-keygen -t TYPE -C THIS-MACHINE -f ~/.ssh/USER-HOST, with -b 4096 for RSA</source>
        <translation>Öffnet ein Terminalfenster mit: ssh-keygen -t TYP -C DIESER-RECHNER -f ~/.ssh/BENUTZER-HOST, bei RSA mit -b 4096</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Opens a terminal window running: ssh-copy-id -i ~/.ssh/USER-HOST -o PreferredAuthentications=keyboard-interactive,password,gssapi-with-mic,hostbased,publickey -p PORT USER@HOST; the password is asked first, so that the keys in your agent cannot use up the host&apos;s tries</source>
        <translation>Öffnet ein Terminalfenster mit: ssh-copy-id -i ~/.ssh/BENUTZER-HOST -o PreferredAuthentications=keyboard-interactive,password,gssapi-with-mic,hostbased,publickey -p PORT BENUTZER@HOST; das Passwort wird zuerst abgefragt, damit die Schlüssel in Ihrem SSH-Agenten die Anmeldeversuche des Hosts nicht aufbrauchen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Opens a terminal window running: ssh -v -p PORT -o IdentitiesOnly=yes -o PreferredAuthentications=publickey -i ~/.ssh/USER-HOST USER@HOST, which logs in with this key or not at all</source>
        <translation>Öffnet ein Terminalfenster mit: ssh -v -p PORT -o IdentitiesOnly=yes -o PreferredAuthentications=publickey -i ~/.ssh/BENUTZER-HOST BENUTZER@HOST, das sich mit diesem Schlüssel anmeldet oder gar nicht</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Host entry ~/.ssh/config.d/USER-HOST</source>
        <translation>Host-Eintrag ~/.ssh/config.d/BENUTZER-HOST</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Write Config</source>
        <translation>Sch&amp;reiben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writes the entry ~/.ssh/config.d/USER-HOST, so that &quot;ssh USER-HOST&quot; reaches this host; asks before replacing an existing entry</source>
        <translation>Schreibt den Eintrag ~/.ssh/config.d/BENUTZER-HOST, sodass „ssh BENUTZER-HOST“ diesen Host erreicht; fragt nach, bevor ein vorhandener Eintrag ersetzt wird</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Test C&amp;onfig</source>
        <translation>Teste&amp;n</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens a terminal window running: ssh USER-HOST, for the entry of the form, which logs in with the host&apos;s own key however many keys your agent holds</source>
        <translation>Öffnet ein Terminalfenster mit: ssh BENUTZER-HOST, für den Eintrag des Formulars; die Anmeldung erfolgt mit dem eigenen Schlüssel des Hosts, gleich wie viele Schlüssel Ihr SSH-Agent enthält</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;View Config</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>E&amp;dit Config</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Moves the entry of the form, and on request its key pair and the host&apos;s known keys, to the Trash</source>
        <translation>Verschiebt den Eintrag des Formulars und auf Wunsch sein Schlüsselpaar und die bekannten Schlüssel des Hosts in den Papierkorb</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lets you start more sessions and actions while the terminals and the editor that Kestrune opened stay open.</source>
        <translation>Damit lassen sich weitere Sitzungen und Aktionen starten, während die von Kestrune geöffneten Terminals und der Editor offen bleiben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Keep the form usable while terminals are open</source>
        <translation>Formular bei offenen Terminals bedienbar &amp;lassen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Fill in user, host and port, then pick an action.</source>
        <translation>Geben Sie Benutzer, Host und Port ein und wählen Sie dann eine Aktion.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;About</source>
        <translation>Über &amp;Kestrune</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows what Kestrune is and its version</source>
        <translation>Zeigt Beschreibung und Version von Kestrune</translation>
    </message>
    <message>
        <location filename="../src/gui/hostentryactions.cpp" line="+25"/>
        <source>Not saved: %1</source>
        <extracomment>&quot;Not saved&quot; qualifies the host entry, which was not saved; %1 is why, as the rest of the sentence: &quot;the host contains a line break.&quot; or &quot;cannot write PATH: REASON.&quot;</extracomment>
        <translation>Eintrag nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Not saved: %1 exists, and the confirmation to replace it cannot be shown.</source>
        <extracomment>&quot;Not saved&quot; qualifies the host entry; %1 is the path of the entry file that exists.</extracomment>
        <translation>Eintrag nicht gespeichert: %1 existiert bereits, aber die Rückfrage zum Ersetzen kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Saved to %1</source>
        <extracomment>%1 is the path of the entry file written.</extracomment>
        <translation>Eintrag unter %1 gespeichert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved to %1; %2</source>
        <extracomment>%1 is the path of the entry file written, %2 the sentence that says where the host typed leads: &quot;db01 is 10.73.3.2 in your ssh configuration.&quot;</extracomment>
        <translation>Eintrag unter %1 gespeichert; %2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Not changed: %1</source>
        <extracomment>&quot;Not changed&quot; qualifies the file ~/.ssh/config, which was not changed; %1 is why, as the rest of the sentence: &quot;cannot write PATH: REASON.&quot;</extracomment>
        <translation>Datei nicht geändert: %1</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Added &quot;Include config.d/*&quot; to %1: &quot;ssh %2&quot; now reaches the entry.</source>
        <extracomment>%1 is the file changed, %2 the alias.</extracomment>
        <translation>„Include config.d/*“ in %1 eingefügt: „ssh %2“ verwendet den Eintrag jetzt.</translation>
    </message>
    <message>
        <location filename="../src/gui/maindialog.cpp" line="+226"/>
        <source>kestrune: the form %1 lacks the widgets %2</source>
        <extracomment>A message on standard error; %1 is the form&apos;s path, %2 a list of widget names.</extracomment>
        <translation>kestrune: Im Formular %1 fehlt Folgendes: %2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>kestrune: cannot save the settings in %1</source>
        <translation>kestrune: Die Einstellungen können nicht in %1 gespeichert werden</translation>
    </message>
    <message numerus="yes">
        <location line="+25"/>
        <source>The list of saved hosts opened with %n host(s); Down goes to the first.</source>
        <extracomment>Said when the list of saved hosts opens under the host field as the user types there.</extracomment>
        <translation>
            <numerusform>Liste der gespeicherten Hosts geöffnet: %n Host. Mit der Pfeiltaste nach unten gelangen Sie zu ihm.</numerusform>
            <numerusform>Liste der gespeicherten Hosts geöffnet: %n Hosts. Mit der Pfeiltaste nach unten gelangen Sie zum ersten.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-203"/>
        <source>RSA 4096</source>
        <translation>RSA 4096</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose RSA for hosts and policies that accept no other type of key.</source>
        <translation>Wählen Sie RSA für Hosts und Richtlinien, die keinen anderen Schlüsseltyp akzeptieren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ed25519</source>
        <translation>Ed25519</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Ed25519, small and fast, for any host with OpenSSH 6.5 or later.</source>
        <translation>Wählen Sie das kleine und schnelle Ed25519 für jeden Host mit OpenSSH 6.5 oder neuer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ed25519 on a security key (FIDO2)</source>
        <extracomment>FIDO2 is the standard of hardware security keys; keep the name.</extracomment>
        <translation>Ed25519 auf einem Sicherheitsschlüssel (FIDO2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose this when you have a FIDO2 security key: each login then needs the key plugged in and touched.</source>
        <translation>Wählen Sie dies, wenn Sie einen FIDO2-Sicherheitsschlüssel haben: Jede Anmeldung verlangt dann, dass er eingesteckt ist und berührt wird.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 is chosen: Generate Key makes a key pair of this type.</source>
        <extracomment>Read by a screen reader for the key type list; %1 is the type chosen, &quot;Ed25519&quot;.</extracomment>
        <translation>%1 ist gewählt: „Schlüssel erzeugen“ legt ein Schlüsselpaar dieses Typs an.</translation>
    </message>
    <message numerus="yes">
        <location line="+190"/>
        <source>The list of saved hosts shows %n host(s); Down goes to the first.</source>
        <translation>
            <numerusform>Die Liste der gespeicherten Hosts zeigt %n Host; Pfeil nach unten führt zu ihm.</numerusform>
            <numerusform>Die Liste der gespeicherten Hosts zeigt %n Hosts; Pfeil nach unten führt zum ersten.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No saved host begins with %1; the list is closed.</source>
        <extracomment>The status line once typing closed the list of saved hosts; %1 is the text in the host field.</extracomment>
        <translation>Kein gespeicherter Host beginnt mit %1; die Liste ist geschlossen.</translation>
    </message>
    <message>
        <location filename="../src/gui/terminalactions.cpp" line="+47"/>
        <source>Every window that Kestrune opened is closed now.</source>
        <translation>Alle Fenster, die Kestrune geöffnet hat, sind jetzt geschlossen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>kestrune: the notice form has no button %1</source>
        <extracomment>A message on standard error; %1 is the object name of the widget the form lacks.</extracomment>
        <translation>kestrune: Dem Hinweisformular fehlt die Schaltfläche %1</translation>
    </message>
    <message>
        <location filename="../src/gui/maindialog.cpp" line="+85"/>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version number.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location filename="../src/gui/terminalactions.cpp" line="-31"/>
        <source>Open: %1.</source>
        <extracomment>The windows that the program opened and that are still open, in the order they opened: terminals by their titles, the editor by the file it holds; %1 is their list, &quot;SSH: alice@gateway, SSH: bob@db1&quot;.</extracomment>
        <translation>Offene Fenster: %1.</translation>
    </message>
</context>
<context>
    <name>KnownHosts</name>
    <message>
        <location filename="../src/core/hostkeys/knownhosts.cpp" line="-148"/>
        <source>This paste names more than one key: paste one fingerprint.</source>
        <translation>Der eingefügte Text nennt mehr als einen Schlüssel: Fügen Sie einen einzigen Fingerabdruck ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This paste is a known-hosts line with a marker, such as @revoked, which names no key to trust: paste one fingerprint.</source>
        <translation>Der eingefügte Text ist eine known_hosts-Zeile mit einer Markierung wie @revoked und nennt keinen Schlüssel, dem man vertrauen kann: Fügen Sie einen einzigen Fingerabdruck ein.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>This public key line has no key after its type.</source>
        <translation>Diese Zeile eines öffentlichen Schlüssels enthält nach dem Typ keinen Schlüssel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This public key line is cut short or damaged: ssh-keygen would read no key in it.</source>
        <translation>Diese Zeile eines öffentlichen Schlüssels ist abgeschnitten oder beschädigt: ssh-keygen würde darin keinen Schlüssel lesen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This line has options or names before the key type: paste one fingerprint, or the public key line alone.</source>
        <translation>Vor dem Schlüsseltyp stehen in dieser Zeile Optionen oder Namen: Fügen Sie einen einzigen Fingerabdruck oder nur die Zeile des öffentlichen Schlüssels ein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is neither a SHA256 fingerprint nor a public key line.</source>
        <translation>Das ist weder ein SHA256-Fingerabdruck noch die Zeile eines öffentlichen Schlüssels.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>%1 is not a regular file.</source>
        <extracomment>Part of a sentence: &quot;Not saved: PATH is not a regular file.&quot;</extracomment>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is read-only (mode %2).</source>
        <extracomment>Part of a sentence: &quot;Not saved: PATH is read-only (mode 0400).&quot;; %2 is the file&apos;s mode in octal.</extracomment>
        <translation>%1 ist schreibgeschützt (Modus %2).</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <location filename="../data/translatedata.cpp" line="-25"/>
        <source>SSH Access Manager</source>
        <translation>SSH-Zugangsverwaltung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open SSH sessions, create and install per-host keys, and write per-host SSH client entries</source>
        <translation>SSH-Sitzungen öffnen, Schlüssel je Host erzeugen und installieren, SSH-Client-Einträge je Host schreiben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ssh;openssh;key;terminal;remote;config;</source>
        <extracomment>Search words for the application menu, each followed by &quot;;&quot;.</extracomment>
        <translation>ssh;openssh;Schlüssel;Host;Server;Terminal;Fernzugriff;entfernt;Konfiguration;</translation>
    </message>
    <message>
        <location filename="../src/gui/launcher.cpp" line="+83"/>
        <source>Waiting for the terminal window &quot;%1&quot; to close.</source>
        <extracomment>Shown while the program waits for a terminal window that it opened; %1 is the window&apos;s title.</extracomment>
        <translation>Kestrune wartet, bis das Terminalfenster „%1“ geschlossen wird.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Waiting for the editor window of %1 to close.</source>
        <extracomment>Shown while the program waits for the editor that it opened; %1 is the path of the file in it.</extracomment>
        <translation>Kestrune wartet, bis das Editorfenster mit %1 geschlossen wird.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>kestrune: cannot start %1: %2</source>
        <extracomment>A message on standard error; %1 is a program&apos;s name, %2 the reason.</extracomment>
        <translation>kestrune: %1 kann nicht gestartet werden: %2</translation>
    </message>
</context>
<context>
    <name>OverwriteConfigDialog</name>
    <message>
        <location filename="../ui/overwrite_config-dialog.ui" line="+14"/>
        <source>Kestrune: Replace Host Entry?</source>
        <translation>Kestrune: Host-Eintrag ersetzen?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A host entry for this alias exists already. Replacing it writes a new entry from the form and removes everything else in the file, including changes made by hand.</source>
        <translation>Für diesen Alias gibt es bereits einen Host-Eintrag. Beim Ersetzen wird ein neuer Eintrag aus dem Formular geschrieben und alles andere in der Datei entfernt, auch von Hand vorgenommene Änderungen.</translation>
    </message>
</context>
<context>
    <name>RemoveConfirmation</name>
    <message>
        <location filename="../src/gui/removeconfirmation.cpp" line="+44"/>
        <source>Move to &amp;Trash</source>
        <translation>In den &amp;Papierkorb verschieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>What the entry holds cannot be read as ssh reads it; all of it goes.</source>
        <translation>Der Inhalt des Eintrags lässt sich nicht so lesen, wie ssh ihn liest; er geht vollständig mit.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The entry holds lines that Kestrune does not write, which go with it:</source>
        <translation>Der Eintrag enthält Zeilen, die Kestrune nicht schreibt; sie gehen mit:</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>… and %n more line(s).</source>
        <extracomment>Said after the lines of the entry that are named; %n is how many more there are.</extracomment>
        <translation>
            <numerusform>… und %n weitere Zeile.</numerusform>
            <numerusform>… und %n weitere Zeilen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1, a link to %2, which stays</source>
        <extracomment>%1 is the entry&apos;s path, a symbolic link; %2 the file it leads to.</extracomment>
        <translation>%1, ein Link auf %2, das bleibt</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1, line %2: &quot;%3&quot;</source>
        <extracomment>A known-hosts line that goes: %1 the file, %2 the line&apos;s number, %3 the line as it stands.</extracomment>
        <translation>%1, Zeile %2: „%3“</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, line %2: &quot;%3&quot;, which keeps its other names and loses %4</source>
        <extracomment>A known-hosts line that serves other names too: %1 the file, %2 the line&apos;s number, %3 the line as it stands, %4 the name that goes from it.</extracomment>
        <translation>%1, Zeile %2: „%3“; sie behält ihre anderen Namen und verliert %4</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n hashed line(s) for %1 in %2</source>
        <extracomment>%n is how many hashed lines go, %1 the name they are for, &quot;[gateway]:922&quot;, %2 the file.</extracomment>
        <translation>
            <numerusform>%n gehashte Zeile für %1 in %2</numerusform>
            <numerusform>%n gehashte Zeilen für %1 in %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Not removed: %1 changed since the confirmation opened; Remove Config again to see what it holds now.</source>
        <extracomment>%1 is the entry&apos;s path, which another program changed or removed while the confirmation was open.</extracomment>
        <translation>Eintrag nicht entfernt: %1 hat sich geändert, seit die Rückfrage geöffnet wurde; wählen Sie erneut „Löschen“, um zu sehen, was die Datei jetzt enthält.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not removed: %1 is still open in the editor.</source>
        <extracomment>&quot;Not removed&quot; qualifies the host entry; %1 is the path of the entry file, which the editor holds.</extracomment>
        <translation>Eintrag nicht entfernt: %1 ist noch im Editor geöffnet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not removed: %1 is still in use by the window &quot;%2&quot;.</source>
        <extracomment>%1 is the path of a file, %2 the title of the window that uses it.</extracomment>
        <translation>Eintrag nicht entfernt: %1 wird noch vom Fenster „%2“ verwendet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not removed: %1</source>
        <extracomment>&quot;Not removed&quot; qualifies the host entry; %1 is why, as the rest of the sentence.</extracomment>
        <translation>Eintrag nicht entfernt: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moved to the Trash: %1.</source>
        <extracomment>%1 is the list of files moved to the Trash, each with its whole path.</extracomment>
        <translation>In den Papierkorb verschoben: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was a link: the link went, and %2 stays.</source>
        <extracomment>%1 is the entry&apos;s path, which was a symbolic link; %2 the file it led to.</extracomment>
        <translation>%1 war ein Link: Der Link ist weg, %2 bleibt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The key may still be in ~/.ssh/authorized_keys on %1.</source>
        <extracomment>No host is changed by the action: the public key may still be installed there. %1 is the host.</extracomment>
        <translation>Der Schlüssel steht möglicherweise noch in ~/.ssh/authorized_keys auf %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 no longer holds a key for %2; the earlier file is %3.</source>
        <extracomment>%1 is the known-hosts file, %2 the name ssh keeps the host&apos;s key under, %3 the earlier file kept.</extracomment>
        <translation>%1 enthält keinen Schlüssel mehr für %2; die bisherige Datei wurde als %3 gesichert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The known keys stay: %1</source>
        <extracomment>%1 is why the known keys were not removed, as the rest of the sentence.</extracomment>
        <translation>Die bekannten Schlüssel bleiben: %1</translation>
    </message>
</context>
<context>
    <name>RemoveDialog</name>
    <message>
        <location filename="../ui/remove-dialog.ui" line="+14"/>
        <source>Kestrune: Remove Config</source>
        <translation>Kestrune: Eintrag löschen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These go to the Trash, from which a file manager can restore each to where it was:</source>
        <translation>Diese Dateien kommen in den Papierkorb, aus dem ein Dateimanager jede an ihren Ort zurückholen kann:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Also the &amp;key pair</source>
        <translation>Auch das &amp;Schlüsselpaar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Also the host&apos;s known ke&amp;ys</source>
        <translation>Auch die bekannten Schlüssel des &amp;Hosts</translation>
    </message>
</context>
<context>
    <name>ReplaceConfirmation</name>
    <message>
        <location filename="../src/gui/replaceconfirmation.cpp" line="+31"/>
        <source>The entry&apos;s file: %1</source>
        <extracomment>Read by a screen reader for the line that shows the entry&apos;s path; %1 is that path.</extracomment>
        <translation>Datei des Eintrags: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>What the entry holds now cannot be read as ssh reads it.</source>
        <translation>Der bisherige Inhalt des Eintrags lässt sich nicht so lesen, wie ssh ihn liest.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Replacing it removes these lines, which the new entry does not hold:</source>
        <extracomment>Followed by the lines of the entry file that Replace would remove, one a line.</extracomment>
        <translation>Beim Ersetzen werden folgende Zeilen entfernt, die der neue Eintrag nicht enthält:</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>… and %n more line(s).</source>
        <extracomment>After the first ten lines that Replace would remove: how many more it would remove.</extracomment>
        <translation>
            <numerusform>… und %n weitere Zeile.</numerusform>
            <numerusform>… und %n weitere Zeilen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The entry holds these same values now.</source>
        <translation>Der Eintrag enthält bereits dieselben Werte.</translation>
    </message>
</context>
<context>
    <name>Request</name>
    <message>
        <location filename="../src/core/actions/requests.cpp" line="+44"/>
        <source>Key file not found.</source>
        <translation>Schlüsseldatei nicht gefunden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Config file not found.</source>
        <translation>Host-Eintrag nicht gefunden.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Not generated: %1 is still in use by the window &quot;%2&quot;.</source>
        <extracomment>&quot;Not generated&quot; qualifies the key (the key pair); %1 is the path of the key, %2 the title of the window that uses it.</extracomment>
        <translation>Schlüssel nicht erzeugt: %1 wird noch vom Fenster „%2“ verwendet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not generated: %1</source>
        <extracomment>&quot;Not generated&quot; qualifies the key (the key pair), which was not generated; %1 is what went wrong, as the rest of the sentence: &quot;cannot create the folder PATH: REASON.&quot;</extracomment>
        <translation>Schlüssel nicht erzeugt: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not sent: %1 is still in use by the window &quot;%2&quot;.</source>
        <extracomment>&quot;Not sent&quot; qualifies the key; %1 is the path of the key, %2 the title of the window that uses it.</extracomment>
        <translation>Schlüssel nicht gesendet: %1 wird noch vom Fenster „%2“ verwendet.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Not tested: %1 is still in use by the window &quot;%2&quot;.</source>
        <extracomment>&quot;Not tested&quot; qualifies the key; %1 is the path of the key, %2 the title of the window that uses it.</extracomment>
        <translation>Schlüssel nicht getestet: %1 wird noch vom Fenster „%2“ verwendet.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 is %2 in your ssh configuration.</source>
        <extracomment>%1 is the host as typed in the form, a name of the user&apos;s own; %2 the host its Host block names.</extracomment>
        <translation>%1 ist in Ihrer ssh-Konfiguration %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not saved: %1 is still open in the editor.</source>
        <extracomment>&quot;Not saved&quot; qualifies the host entry; %1 is the path of the entry file, which the editor holds.</extracomment>
        <translation>Eintrag nicht gespeichert: %1 ist noch im Editor geöffnet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not saved: %1</source>
        <extracomment>&quot;Not saved&quot; qualifies the host entry, which was not saved; %1 is why, as the rest of the sentence: &quot;the host contains a line break.&quot;</extracomment>
        <translation>Eintrag nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Not opened: %1 is still open in the editor.</source>
        <extracomment>&quot;Not opened&quot; qualifies the host entry; %1 is the path of the entry file, which an editor holds already.</extracomment>
        <translation>Eintrag nicht geöffnet: %1 ist bereits im Editor offen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not removed: %1 is still open in the editor.</source>
        <extracomment>&quot;Not removed&quot; qualifies the host entry; %1 is the path of the entry file, which the editor holds.</extracomment>
        <translation>Eintrag nicht entfernt: %1 ist noch im Editor geöffnet.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This entry holds no forwards: fill in Forwards, then Write Config.</source>
        <translation>Dieser Eintrag enthält keine Weiterleitungen: Füllen Sie „Weiterleitungen“ aus und wählen Sie dann „Schreiben“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not opened: the tunnel of this entry is still open in the window &quot;%1&quot;.</source>
        <extracomment>&quot;Not opened&quot; qualifies the tunnel; %1 is the title of the window that holds the entry&apos;s tunnel open.</extracomment>
        <translation>Nicht geöffnet: Der Tunnel dieses Eintrags ist noch im Fenster „%1“ offen.</translation>
    </message>
</context>
<context>
    <name>StatusLabel</name>
    <message>
        <location filename="../src/gui/statuslabel.cpp" line="+62"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <location filename="../src/core/system/trash.cpp" line="+71"/>
        <source>cannot move %1 to the Trash: %2.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht in den Papierkorb verschoben werden: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot move %1 to the Trash: its file system has no Trash that Kestrune can use, and it deletes nothing outright.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is a file&apos;s path.</extracomment>
        <translation>%1 kann nicht in den Papierkorb verschoben werden: Sein Dateisystem hat keinen Papierkorb, den Kestrune nutzen kann, und Kestrune löscht nichts endgültig.</translation>
    </message>
</context>
<context>
    <name>UserHostnameDialog</name>
    <message>
        <location filename="../ui/user_hostname-dialog.ui" line="+14"/>
        <source>Kestrune: Check the Form</source>
        <translation>Kestrune: Formular prüfen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This action needs a user, a host and a port. The user and the host may not contain &quot;/&quot; or begin with &quot;-&quot;, since they become file names and arguments of the SSH tools.</source>
        <translation>Diese Aktion erfordert einen Benutzer, einen Host und einen Port. Benutzer und Host dürfen weder „/“ enthalten noch mit „-“ beginnen, da sie zu Dateinamen und Argumenten der SSH-Werkzeuge werden.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closes this notice; correct the form and try again</source>
        <translation>Schließt diesen Hinweis; korrigieren Sie das Formular und versuchen Sie es erneut</translation>
    </message>
</context>
</TS>
