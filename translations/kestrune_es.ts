<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../ui/about.ui" line="+14"/>
        <source>About Kestrune</source>
        <translation>Acerca de Kestrune</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Kestrune opens SSH sessions in terminal windows, creates and installs a key pair for each host, and writes a host entry in ~/.ssh/config.d/ so that &quot;ssh USER-HOST&quot; reaches the host. It then tests, shows or edits that entry. Typing in the host field offers the hosts that ssh knows; choosing one fills in the user, the port and the jump host too.

For &quot;ssh USER-HOST&quot; to find the entries, ~/.ssh/config needs the line &quot;Include config.d/*&quot; before its first Host or Match line. After each write, Kestrune asks ssh whether it reaches the entry, and says why when it does not. It changes ~/.ssh/config only when you click &quot;Add the Line&quot;, which puts that line first and keeps the rest of the file as it was.</source>
        <translation>Kestrune abre sesiones SSH en ventanas de terminal, crea un par de claves para cada equipo, lo instala en él y escribe una entrada de equipo en ~/.ssh/config.d/ para que «ssh USUARIO-EQUIPO» llegue al equipo. Después permite probar, ver o editar esa entrada. Al escribir en el campo «Equipo» se ofrecen los equipos que ssh conoce; al elegir uno se rellenan también el usuario, el puerto y el equipo de salto.

Para que «ssh USUARIO-EQUIPO» encuentre las entradas, ~/.ssh/config necesita la línea «Include config.d/*» antes de su primera línea Host o Match. Tras cada escritura, Kestrune pregunta a ssh si usa la entrada y, si no, explica por qué. Solo modifica ~/.ssh/config si se pulsa «Añadir la línea», que coloca esa línea al principio y deja el resto del archivo como estaba.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Licensed under the GNU General Public License, version 3 or later.</source>
        <translation>Distribuido bajo la Licencia Pública General de GNU, versión 3 o posterior.</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <location filename="../data/translatedata.cpp" line="+34"/>
        <source>Manage SSH access to many hosts from one form</source>
        <translation>Gestionar el acceso SSH a muchos equipos desde un solo formulario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kestrune is a small tool for people who manage SSH access to many hosts. From one form with the remote user, the host and the port, it opens SSH sessions in terminal windows, creates a key pair for each host and installs it there, and writes a host entry for the SSH client so that the host can be reached by a short alias.</source>
        <translation>Kestrune es una pequeña herramienta para quienes gestionan el acceso SSH a muchos equipos. A partir de un formulario con el usuario remoto, el equipo y el puerto, abre sesiones SSH en ventanas de terminal, crea un par de claves para cada equipo, lo instala en él y escribe una entrada de equipo para el cliente SSH, de modo que se pueda llegar al equipo mediante un alias corto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connect to the host in a new terminal window</source>
        <translation>Conectar con el equipo en una ventana de terminal nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate a key pair for the host, send it with ssh-copy-id, and test key login</source>
        <translation>Generar un par de claves para el equipo, enviarlo con ssh-copy-id y probar el inicio de sesión con clave</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compare the host&apos;s key with the one you trust, and trust a new key only when a fingerprint you verified names it</source>
        <translation>Comparar la clave del equipo con la clave de confianza y confiar en una clave nueva solo si coincide con una huella que ha verificado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Write, test, view, edit and remove the host entry in ~/.ssh/config.d/</source>
        <translation>Escribir, probar, ver, editar y quitar la entrada de equipo en ~/.ssh/config.d/</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep port forwards with the entry, in a tunnel of its own that one click opens</source>
        <translation>Guardar reenvíos de puertos con la entrada, en un túnel propio que se abre con un clic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a host that ssh knows to fill in the form, its user, port and jump host too</source>
        <translation>Elegir un equipo que ssh conoce para rellenar el formulario, incluidos su usuario, su puerto y su equipo de salto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Values are quoted so that the SSH client reads back exactly what was typed, and values that no entry can carry safely are refused with a clear message.</source>
        <translation>Los valores se entrecomillan para que el cliente SSH lea exactamente lo que se escribió, y los que ninguna entrada puede contener con seguridad se rechazan con un mensaje claro.</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <location filename="../src/core/system/filewriting.cpp" line="+102"/>
        <source>%1 is not a folder.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is the path of what stands where a folder is needed.</extracomment>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create the folder %1: %2.</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>no se puede crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>cannot write to the folder %1: %2.</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>no se puede escribir en la carpeta %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/core/hostkeys/knownhosts.cpp" line="+432"/>
        <location filename="../src/core/system/filewriting.cpp" line="-114"/>
        <source>cannot write %1: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>no se puede escribir %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/core/entry/hostentry.cpp" line="+420"/>
        <location filename="../src/core/hostkeys/knownhosts.cpp" line="+8"/>
        <source>cannot read %1: %2.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede leer %1: %2.</translation>
    </message>
</context>
<context>
    <name>FormDialog</name>
    <message>
        <location filename="../src/gui/formdialog.cpp" line="+14"/>
        <source>The form %1 cannot be loaded, so its window cannot be shown.</source>
        <extracomment>%1 is the path of a form file of the program&apos;s, which could not be read or loaded.</extracomment>
        <translation>El formulario %1 no se puede cargar, así que su ventana no se puede mostrar.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The form %1 lacks %2, so its window cannot be shown.</source>
        <extracomment>%1 is the path of a form file of the program&apos;s, %2 the object names of the widgets it lacks.</extracomment>
        <translation>Al formulario %1 le falta %2, así que su ventana no se puede mostrar.</translation>
    </message>
</context>
<context>
    <name>FormLoader</name>
    <message>
        <location filename="../src/gui/formloader.cpp" line="+83"/>
        <source>kestrune: cannot read the form %1: %2</source>
        <extracomment>A message on standard error; %1 is the form&apos;s path, %2 the reason.</extracomment>
        <translation>kestrune: no se puede leer el formulario %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>kestrune: cannot load the form %1: %2</source>
        <extracomment>A message on standard error; %1 is the form&apos;s path, %2 the reason.</extracomment>
        <translation>kestrune: no se puede cargar el formulario %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it has no layout</source>
        <translation>no tiene disposición</translation>
    </message>
</context>
<context>
    <name>Forwards</name>
    <message>
        <location filename="../src/core/sshconfig/forwards.cpp" line="+110"/>
        <source>&quot;%1&quot; is not of the form -L [address:]port:host:hostport or -L [address:]port:socket.</source>
        <extracomment>%1 is the forward as typed in the Forwards field; keep the forms after &quot;form&quot; as they are.</extracomment>
        <translation>«%1» no tiene la forma -L [address:]port:host:hostport ni -L [address:]port:socket.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not of the form -R [address:]port:host:hostport or -R [address:]port.</source>
        <extracomment>%1 is the forward as typed in the Forwards field; keep the forms after &quot;form&quot; as they are.</extracomment>
        <translation>«%1» no tiene la forma -R [address:]port:host:hostport ni -R [address:]port.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not of the form -D [address:]port.</source>
        <extracomment>%1 is the forward as typed in the Forwards field; keep the form after &quot;form&quot; as it is.</extracomment>
        <translation>«%1» no tiene la forma -D [address:]port.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&quot;%1&quot; names &quot;%2&quot;, which is neither a host name nor an address (an IPv6 address goes in square brackets).</source>
        <extracomment>%1 is the forward as typed in the Forwards field, %2 the part of it that names a host or an address.</extracomment>
        <translation>«%1» nombra «%2», que no es ni un nombre de equipo ni una dirección (una dirección IPv6 va entre corchetes).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; has a port that is not a number from 1 to 65535.</source>
        <extracomment>%1 is the forward as typed in the Forwards field.</extracomment>
        <translation>«%1» tiene un puerto que no es un número del 1 al 65535.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot; has a socket path with &quot;${&quot;, which ssh would expand as an environment variable.</source>
        <extracomment>%1 is the forward as typed in the Forwards field.</extracomment>
        <translation>«%1» tiene una ruta de socket con «${», que ssh sustituiría como una variable de entorno.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;%1&quot; contains a control character, which no forward holds.</source>
        <extracomment>%1 is the forward as typed in the Forwards field.</extracomment>
        <translation>«%1» contiene un carácter de control, que ningún reenvío lleva.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; contains &quot;%2&quot;, which ssh would read as quoting, a token or a comment.</source>
        <extracomment>%1 is the forward as typed in the Forwards field, %2 the character: a quote, &quot;&quot;, &quot;%&quot; or &quot;#&quot;.</extracomment>
        <translation>«%1» contiene «%2», que ssh leería como comillas, un símbolo o un comentario.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>&quot;%1&quot; is not followed by a forward.</source>
        <extracomment>%1 is &quot;-L&quot;, &quot;-R&quot; or &quot;-D&quot;, the last word of the Forwards field.</extracomment>
        <translation>Después de «%1» no hay ningún reenvío.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot; is not a forward: each forward begins with -L, -R or -D.</source>
        <extracomment>%1 is a word of the Forwards field that is no forward.</extracomment>
        <translation>«%1» no es un reenvío: cada reenvío empieza por -L, -R o -D.</translation>
    </message>
</context>
<context>
    <name>HostCompleter</name>
    <message>
        <location filename="../src/gui/hostcompleter.cpp" line="+30"/>
        <source>%1 — %2, port %3</source>
        <extracomment>A row of the host field&apos;s list of saved entries: %1 is the host, %2 the user, %3 the port.</extracomment>
        <translation>%1 — %2, puerto %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 — %2, port %3, through %4</source>
        <extracomment>A row of the host field&apos;s list of saved entries: %1 is the host, %2 the user, %3 the port, %4 the jump host (or hosts) that the host is reached through.</extracomment>
        <translation>%1 — %2, puerto %3, a través de %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 — %2, %3, port %4</source>
        <extracomment>A row of the host field&apos;s list of saved entries: %1 is the names that the user gave the host, as &quot;web1, web1.lab, www&quot;, %2 the host, %3 the user, %4 the port.</extracomment>
        <translation>%1 — %2, %3, puerto %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 — %2, %3, port %4, through %5</source>
        <extracomment>A row of the host field&apos;s list of saved entries: %1 is the names that the user gave the host, %2 the host, %3 the user, %4 the port, %5 the jump host (or hosts) that the host is reached through.</extracomment>
        <translation>%1 — %2, %3, puerto %4, a través de %5</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>%1, line %2, runs a command for every name: no name is offered.</source>
        <extracomment>Said once in the status line; %1 is a file of the user&apos;s ssh configuration, %2 a line number.</extracomment>
        <translation>%1, línea %2, ejecuta una orden para cada nombre: no se ofrece ningún nombre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, line %2, runs a command for names matching %3: those are not offered.</source>
        <extracomment>Said once in the status line; %1 is a file of the user&apos;s ssh configuration, %2 a line number, %3 the host patterns before &quot;exec&quot; on that Match line, as &quot;*.lab&quot;.</extracomment>
        <translation>%1, línea %2, ejecuta una orden para los nombres que coinciden con %3: esos no se ofrecen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, line %2, runs a command for the names that &quot;%3&quot; matches: those are not offered.</source>
        <extracomment>Said once in the status line; %1 is a file of the user&apos;s ssh configuration, %2 a line number, %3 the criteria before &quot;exec&quot; on that Match line, as written: &quot;user alice&quot;.</extracomment>
        <translation>%1, línea %2, ejecuta una orden para los nombres a los que se aplica «%3»: esos no se ofrecen.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The forwards are now empty.</source>
        <extracomment>Said after the sentence on the fields a chosen saved host filled in.</extracomment>
        <translation>Los reenvíos están ahora vacíos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The forwards are now %1.</source>
        <translation>Los reenvíos son ahora %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Filled in the host %1, the user %2 and the port %3.</source>
        <extracomment>Said when a saved host is chosen from the host field&apos;s list; %1 is the host, %2 the user, %3 the port.</extracomment>
        <translation>Se han rellenado el equipo %1, el usuario %2 y el puerto %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The jump host is now empty; filled in the host %1, the user %2 and the port %3.</source>
        <extracomment>Said when a saved host is chosen from the host field&apos;s list; %1 is the host, %2 the user, %3 the port.</extracomment>
        <translation>El equipo de salto queda vacío; se han rellenado el equipo %1, el usuario %2 y el puerto %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The jump host is now %1; filled in the host %2, the user %3 and the port %4.</source>
        <extracomment>Said when a saved host is chosen from the host field&apos;s list; %1 is the jump host (or hosts), %2 the host, %3 the user, %4 the port.</extracomment>
        <translation>El equipo de salto es ahora %1; se han rellenado el equipo %2, el usuario %3 y el puerto %4.</translation>
    </message>
</context>
<context>
    <name>HostEntry</name>
    <message>
        <location filename="../src/core/entry/hostentry.cpp" line="-358"/>
        <source>the user contains a line break.</source>
        <translation>el nombre de usuario contiene un salto de línea.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the user contains a tab.</source>
        <translation>el nombre de usuario contiene un tabulador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the user contains the control character %1.</source>
        <extracomment>%1 is the control character&apos;s code point, as in &quot;U+0085&quot;.</extracomment>
        <translation>el nombre de usuario contiene el carácter de control %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the host contains a line break.</source>
        <translation>el campo «Equipo» contiene un salto de línea.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the host contains a tab.</source>
        <translation>el campo «Equipo» contiene un tabulador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the host contains the control character %1.</source>
        <extracomment>%1 is the control character&apos;s code point, as in &quot;U+0085&quot;.</extracomment>
        <translation>el campo «Equipo» contiene el carácter de control %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the port contains a line break.</source>
        <translation>el puerto contiene un salto de línea.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the port contains a tab.</source>
        <translation>el puerto contiene un tabulador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the port contains the control character %1.</source>
        <extracomment>%1 is the control character&apos;s code point, as in &quot;U+0085&quot;.</extracomment>
        <translation>el puerto contiene el carácter de control %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the alias contains a line break.</source>
        <translation>el alias contiene un salto de línea.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the alias contains a tab.</source>
        <translation>el alias contiene un tabulador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the alias contains the control character %1.</source>
        <extracomment>%1 is the control character&apos;s code point, as in &quot;U+0085&quot;.</extracomment>
        <translation>el alias contiene el carácter de control %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the key path contains a line break.</source>
        <translation>la ruta de la clave contiene un salto de línea.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the key path contains a tab.</source>
        <translation>la ruta de la clave contiene un tabulador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the key path contains the control character %1.</source>
        <extracomment>%1 is the control character&apos;s code point, as in &quot;U+0085&quot;.</extracomment>
        <translation>la ruta de la clave contiene el carácter de control %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the user is empty.</source>
        <translation>el campo «Usuario» está vacío.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the host is empty.</source>
        <translation>el campo «Equipo» está vacío.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the port &quot;%1&quot; is not a number from 1 to 65535.</source>
        <extracomment>%1 is the port as typed in the form.</extracomment>
        <translation>el puerto «%1» no es un número del 1 al 65535.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the alias is empty.</source>
        <translation>el alias está vacío.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the alias &quot;%1&quot; contains &quot;%2&quot;, which ssh reads as a wildcard.</source>
        <extracomment>%1 is the alias (the user, &quot;-&quot; and the host), %2 the wildcard it holds: &quot;*&quot; or &quot;?&quot;.</extracomment>
        <translation>el alias «%1» contiene «%2», que ssh interpreta como comodín.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the alias &quot;%1&quot; begins with &quot;!&quot;, which ssh reads as a negation.</source>
        <extracomment>%1 is the alias: the user, &quot;-&quot; and the host.</extracomment>
        <translation>el alias «%1» empieza por «!», que ssh interpreta como negación.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the key path &quot;%1&quot; contains &quot;${&quot;, which ssh would expand as an environment variable.</source>
        <extracomment>%1 is the path of the private key.</extracomment>
        <translation>la ruta de la clave «%1» contiene «${», que ssh interpretaría como el comienzo de una variable de entorno.</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>The host is %1 in the entry now, and would be %2.</source>
        <extracomment>%1 is the host the entry names now, %2 the host it would name.</extracomment>
        <translation>El equipo, que ahora es %1 en la entrada, pasaría a ser %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The user is %1 in the entry now, and would be %2.</source>
        <extracomment>%1 is the user the entry names now, %2 the user it would name.</extracomment>
        <translation>El usuario, que ahora es %1 en la entrada, pasaría a ser %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The port is %1 in the entry now, and would be %2.</source>
        <extracomment>%1 is the port the entry names now, %2 the port it would name.</extracomment>
        <translation>El puerto, que ahora es %1 en la entrada, pasaría a ser %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The entry names the key %1 now, and would name none.</source>
        <extracomment>%1 is the path of the key that the entry names now.</extracomment>
        <translation>La entrada indica ahora la clave %1 y ya no indicaría ninguna.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The entry names no key now, and would name %1.</source>
        <extracomment>%1 is the path of the key that the entry would name.</extracomment>
        <translation>Ahora la entrada no indica ninguna clave y pasaría a indicar %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The entry names the key %1 now, and would name %2.</source>
        <extracomment>%1 is the path of the key that the entry names now, %2 the one it would name.</extracomment>
        <translation>La entrada indica ahora la clave %1 y pasaría a indicar %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The entry goes through %1 now, and would reach the host directly.</source>
        <extracomment>%1 is the jump host (or hosts) that the entry goes through now.</extracomment>
        <translation>La entrada pasa ahora por %1 y llegaría al equipo directamente.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The entry reaches the host directly now, and would go through %1.</source>
        <extracomment>%1 is the jump host (or hosts) that the entry would go through.</extracomment>
        <translation>La entrada llega ahora al equipo directamente y pasaría por %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The entry goes through %1 now, and would go through %2.</source>
        <extracomment>%1 is the jump host (or hosts) that the entry goes through now, %2 the one it would go through.</extracomment>
        <translation>La entrada pasa ahora por %1 y pasaría por %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The entry checks the host&apos;s key under %1 now, and would check it under the host&apos;s own name.</source>
        <extracomment>%1 is the name (a HostKeyAlias) under which the entry has ssh check the host&apos;s key now.</extracomment>
        <translation>La entrada comprueba ahora la clave del equipo con el nombre %1, y la comprobaría con el nombre propio del equipo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The entry checks the host&apos;s key under the host&apos;s own name now, and would check it under %1.</source>
        <extracomment>%1 is the name (a HostKeyAlias) under which the entry would have ssh check the host&apos;s key.</extracomment>
        <translation>La entrada comprueba ahora la clave del equipo con el nombre propio del equipo, y la comprobaría con el nombre %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The entry checks the host&apos;s key under %1 now, and would check it under %2.</source>
        <extracomment>%1 is the name (a HostKeyAlias) under which the entry has ssh check the host&apos;s key now, %2 the one it would name.</extracomment>
        <translation>La entrada comprueba ahora la clave del equipo con el nombre %1, y la comprobaría con el nombre %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The forwards are %1 in the entry now, and would be none.</source>
        <extracomment>%1 is the forwards that the entry&apos;s tunnel holds now, as typed in the Forwards field: &quot;-L 5432:localhost:5432 -D 1080&quot;.</extracomment>
        <translation>Los reenvíos de la entrada son ahora %1, y no quedaría ninguno.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The entry holds no forwards now, and would hold %1.</source>
        <extracomment>%1 is the forwards that the entry&apos;s tunnel would hold, as typed in the Forwards field.</extracomment>
        <translation>La entrada no tiene ahora ningún reenvío, y tendría %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The forwards are %1 in the entry now, and would be %2.</source>
        <extracomment>%1 is the forwards that the entry&apos;s tunnel holds now, %2 those it would hold, as typed in the Forwards field.</extracomment>
        <translation>Los reenvíos de la entrada son ahora %1, y serían %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 changed since the confirmation opened; Write Config again to see what it holds now.</source>
        <extracomment>%1 is the path of the entry file, which another program (an editor) changed, made or removed while the confirmation to replace it was open.</extracomment>
        <translation>%1 ha cambiado desde que se abrió la confirmación; elija «Escribir» de nuevo para ver lo que contiene ahora el archivo.</translation>
    </message>
</context>
<context>
    <name>HostForm</name>
    <message>
        <location filename="../src/core/entry/hostform.cpp" line="+28"/>
        <source>The jump host contains a control character, which no host name holds.</source>
        <translation>El campo «Equipo de salto» contiene un carácter de control, que no cabe en ningún nombre de equipo.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The jump host contains white space, which would split it in two.</source>
        <translation>El campo «Equipo de salto» contiene un espacio, que lo partiría en dos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The jump host contains a quote or a backslash, which ssh would read as quoting.</source>
        <translation>El campo «Equipo de salto» contiene comillas o una barra invertida, que ssh interpretaría como entrecomillado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The jump host begins with &quot;-&quot;, which ssh would take for an option.</source>
        <translation>El campo «Equipo de salto» empieza por «-», que ssh tomaría por una opción.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The jump host has an empty hop: a comma at its start or end, or two commas in a row.</source>
        <translation>El campo «Equipo de salto» tiene un salto vacío: una coma al principio o al final, o dos comas seguidas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The jump host contains &quot;%1&quot;, which ssh would not pass on as typed: it belongs in no host name.</source>
        <extracomment>%1 is the character, such as &quot;%&quot; or &quot;*&quot;.</extracomment>
        <translation>El campo «Equipo de salto» contiene «%1», que ssh no transmitiría tal cual: no cabe en ningún nombre de equipo.</translation>
    </message>
    <message>
        <location filename="../src/core/entry/destination.cpp" line="+36"/>
        <source>The user is empty.</source>
        <translation>El campo «Usuario» está vacío.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user contains &quot;/&quot;, which would put its entry and key files outside their folders.</source>
        <translation>El nombre de usuario contiene «/», lo que pondría sus archivos de entrada y de clave fuera de sus carpetas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user begins with &quot;-&quot;, which a tool would take for an option.</source>
        <translation>El nombre de usuario empieza por «-», que una herramienta tomaría por una opción.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The host is empty.</source>
        <translation>El campo «Equipo» está vacío.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The host contains &quot;/&quot;, which would put its entry and key files outside their folders.</source>
        <translation>El campo «Equipo» contiene «/», lo que pondría sus archivos de entrada y de clave fuera de sus carpetas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The host begins with &quot;-&quot;, which a tool would take for an option.</source>
        <translation>El campo «Equipo» empieza por «-», que una herramienta tomaría por una opción.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The port is empty.</source>
        <translation>El campo «Puerto» está vacío.</translation>
    </message>
</context>
<context>
    <name>HostKeyCheck</name>
    <message numerus="yes">
        <location filename="../src/core/hostkeys/hostkeycheck.cpp" line="+135"/>
        <source>ssh-keygen gave no answer within %n second(s).</source>
        <extracomment>Part of a sentence: &quot;Not saved: ssh-keygen gave no answer within 20 seconds.&quot;</extracomment>
        <translation>
            <numerusform>ssh-keygen no respondió en %n segundo.</numerusform>
            <numerusform>ssh-keygen no respondió en %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The host gave no answer within %n second(s).</source>
        <translation>
            <numerusform>El equipo no ha respondido en %n segundo.</numerusform>
            <numerusform>El equipo no ha respondido en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1 ended unexpectedly.</source>
        <extracomment>%1 is a program, ssh or ssh-keygen; a sentence of its own, where a check fails.</extracomment>
        <translation>%1 terminó de forma inesperada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ended unexpectedly.</source>
        <comment>after a colon</comment>
        <extracomment>%1 is a program, ssh or ssh-keygen; part of a sentence, after &quot;Not saved: &quot;.</extracomment>
        <translation>%1 terminó de forma inesperada.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 could not be started.</source>
        <extracomment>%1 is a program, ssh or ssh-keygen; a sentence of its own, where a check fails.</extracomment>
        <translation>No se pudo iniciar %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be started.</source>
        <comment>after a colon</comment>
        <extracomment>%1 is a program, ssh or ssh-keygen; part of a sentence, after &quot;Not saved: &quot;.</extracomment>
        <translation>no se pudo iniciar %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This host&apos;s key is kept under the name %1, which a known-hosts line cannot hold; Trust is not offered.</source>
        <extracomment>%1 is the name under which ssh keeps the host&apos;s key (its HostKeyAlias), as the configuration gives it.</extracomment>
        <translation>La clave de este equipo se guarda con el nombre %1, que ninguna línea de known_hosts puede contener; no se ofrece confiar en ella.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Kestrune cannot tell the known-hosts files %1 apart, since a path holds a space; Trust is not offered.</source>
        <extracomment>%1 is the list of known-hosts files as ssh prints it, paths with spaces in them among them.</extracomment>
        <translation>Kestrune no puede distinguir los archivos known_hosts %1, porque una ruta contiene un espacio; no se ofrece confiar en la clave.</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>No temporary folder could be made: %1.</source>
        <extracomment>%1 is why, as the system says it; a sentence of its own, where a check fails.</extracomment>
        <translation>No se pudo crear una carpeta temporal: %1.</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+158"/>
        <source>ssh ended without a message.</source>
        <translation>ssh terminó sin ningún mensaje.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>No temporary folder could be made: %1.</source>
        <comment>after a colon</comment>
        <extracomment>%1 is why, as the system says it; part of a sentence, after &quot;Not saved: &quot;.</extracomment>
        <translation>no se pudo crear una carpeta temporal: %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the key is not one the host offered in the last check.</source>
        <extracomment>Part of a sentence: &quot;Not saved: the key is not one the host offered in the last check.&quot;</extracomment>
        <translation>la clave no es una de las que el equipo ofreció en la última comprobación.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the known keys could not be read.</source>
        <extracomment>Part of a sentence: &quot;Not removed: the known keys could not be read.&quot;</extracomment>
        <translation>no se pudieron leer las claves conocidas.</translation>
    </message>
    <message>
        <location filename="../src/core/hostkeys/knownhosts.cpp" line="+7"/>
        <source>%1 changed meanwhile; check the host again.</source>
        <extracomment>Part of a sentence: &quot;Not saved: PATH changed meanwhile; check the host again.&quot;</extracomment>
        <translation>%1 ha cambiado entretanto; compruebe el equipo de nuevo.</translation>
    </message>
</context>
<context>
    <name>HostKeyDialog</name>
    <message>
        <location filename="../ui/host_key-dialog.ui" line="+14"/>
        <source>Kestrune: Host Key</source>
        <translation>Kestrune: clave del equipo</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>&amp;Fingerprint you verified, from the host&apos;s console or its administrator:</source>
        <translation>&amp;Huella que ha verificado, desde la consola del equipo o con su administrador:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>SHA256:… or the public key line</source>
        <translation>SHA256:… o la línea de la clave pública</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On the host: ssh-keygen -lf /etc/ssh/ssh_host_ed25519_key.pub prints the fingerprint of its Ed25519 key</source>
        <translation>En el equipo, ssh-keygen -lf /etc/ssh/ssh_host_ed25519_key.pub muestra la huella de su clave Ed25519</translation>
    </message>
    <message>
        <location filename="../src/gui/hostkeydialog.cpp" line="+22"/>
        <source>&amp;Trust This Key</source>
        <translation>Con&amp;fiar en esta clave</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Host key saved for %1 in %2.</source>
        <translation>Clave del equipo %1 guardada en %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host key saved for %1 in %2; the earlier file is %3.</source>
        <extracomment>%1 is the name under which ssh keeps the host&apos;s key, &quot;[gateway]:922&quot;; %2 the known-hosts file, %3 the copy of it as it was before.</extracomment>
        <translation>Clave del equipo %1 guardada en %2; el archivo anterior se ha guardado como %3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not saved: %1</source>
        <extracomment>&quot;Not saved&quot; qualifies the host key; %1 is why, as the rest of the sentence.</extracomment>
        <translation>Clave del equipo no guardada: %1</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Asking the host for its key…</source>
        <translation>Pidiendo su clave al equipo…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>ssh knows this host&apos;s key as %1, but keeps it in no file of yours: your configuration says UserKnownHostsFile none.</source>
        <extracomment>%1 is the name under which ssh keeps the host&apos;s key, &quot;[gateway]:922&quot;; keep &quot;UserKnownHostsFile none&quot;.</extracomment>
        <translation>ssh conoce la clave de este equipo con el nombre %1, pero no la guarda en ninguno de sus archivos: su configuración indica UserKnownHostsFile none.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ssh keeps this host&apos;s key as %1 in %2.</source>
        <extracomment>%1 is the name under which ssh keeps the host&apos;s key, &quot;[gateway]:922&quot;; %2 the known-hosts file.</extracomment>
        <translation>ssh guarda la clave de este equipo con el nombre %1 en %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 in %2, line %3, also trusts %4 %5 for this host; Kestrune does not change pattern lines.</source>
        <extracomment>A known key on a line whose names are patterns: %1 those names, &quot;[10.0.0.2]:*&quot;; %2 the file, %3 the line&apos;s number, %4 the key&apos;s type, %5 its fingerprint.</extracomment>
        <translation>%1 en %2, línea %3, también confía en %4 %5 para este equipo; Kestrune no modifica las líneas con patrones.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 %2, in %3, which Kestrune does not change</source>
        <extracomment>A known key: %1 its type, %2 its fingerprint, %3 the file that holds it, which Kestrune does not change.</extracomment>
        <translation>%1 %2, en el archivo %3, que Kestrune no modifica</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, on a line that also serves %3, which keep it</source>
        <extracomment>A known key whose line serves other hosts too: %1 its type, %2 its fingerprint, %3 those other names, &quot;gw.example, [10.0.0.2]:2523&quot;, which keep the key after Trust.</extracomment>
        <translation>%1 %2, en una línea que también sirve a %3, que la conservan</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 %2, marked revoked</source>
        <extracomment>A known key marked @revoked: %1 its type, %2 its fingerprint.</extracomment>
        <translation>%1 %2, marcada como revocada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, marked revoked in %3, which Kestrune does not change</source>
        <extracomment>A known key marked @revoked: %1 its type, %2 its fingerprint, %3 the file that holds it, which Kestrune does not change.</extracomment>
        <translation>%1 %2, marcada como revocada, en el archivo %3, que Kestrune no modifica</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %2, a certificate authority for the host</source>
        <extracomment>A known key marked @cert-authority: %1 its type, %2 its fingerprint.</extracomment>
        <translation>%1 %2, autoridad de certificación del equipo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, a certificate authority for the host in %3, which Kestrune does not change</source>
        <extracomment>A known key marked @cert-authority: %1 its type, %2 its fingerprint, %3 the file that holds it, which Kestrune does not change.</extracomment>
        <translation>%1 %2, autoridad de certificación del equipo, en el archivo %3, que Kestrune no modifica</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No key is known for %1.</source>
        <extracomment>%1 is the name under which ssh keeps the host&apos;s key, &quot;[gateway]:922&quot;.</extracomment>
        <translation>No se conoce ninguna clave para %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Known keys:</source>
        <extracomment>Followed by the known keys, one a line: type and fingerprint.</extracomment>
        <translation>Claves conocidas:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The host offers:</source>
        <extracomment>Followed by the keys the host offers now, one a line: type and fingerprint.</extracomment>
        <translation>El equipo ofrece:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The host offers the key that you trust.</source>
        <translation>El equipo ofrece la clave de confianza.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No key of this host is known yet: check the offered fingerprint another way, then paste it below to trust it.</source>
        <translation>Todavía no se conoce ninguna clave de este equipo: compruebe la huella ofrecida por otra vía y péguela abajo para confiar en ella.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The host&apos;s key differs from the one you trust. This happens when the host was rebuilt, and also when someone is in between: check the new fingerprint another way before you trust it.</source>
        <translation>La clave del equipo no coincide con la clave de confianza. Esto ocurre cuando el equipo se ha reinstalado, pero también cuando alguien se ha interpuesto: compruebe la nueva huella por otra vía antes de confiar en ella.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+57"/>
        <source>The key the host offers is marked revoked: it is never trusted.</source>
        <translation>La clave que ofrece el equipo está marcada como revocada: nunca se confía en ella.</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>The host could not be reached. ssh says: %1</source>
        <extracomment>%1 is ssh&apos;s own message, one line or more.</extracomment>
        <translation>No se pudo contactar con el equipo. ssh dice: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The host&apos;s certificate is signed by the authority you trust: %1. No key needs to be trusted.</source>
        <extracomment>%1 is the fingerprint of the certificate authority, &quot;SHA256:…&quot;.</extracomment>
        <translation>El certificado del equipo está firmado por la autoridad en la que confía: %1. No hace falta confiar en ninguna clave.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A jump host&apos;s own key is not one you trust, so the host was not asked: verify the jump host first. ssh says: %1</source>
        <extracomment>%1 is ssh&apos;s own message, one line or more, which names the jump host.</extracomment>
        <translation>La clave de un equipo de salto no es una en la que confíe, así que no se ha preguntado al equipo: verifique primero el equipo de salto. ssh dice: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The host was not asked. ssh says: %1</source>
        <extracomment>%1 is ssh&apos;s own message, one line or more.</extracomment>
        <translation>No se ha preguntado al equipo. ssh dice: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No key can be trusted here now: the lines above say why.</source>
        <translation>Ahora no se puede confiar aquí en ninguna clave: las líneas de arriba indican por qué.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This names the key that the host offers.</source>
        <translation>Esta es la clave que ofrece el equipo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This names another key than the one the host offers: do not trust it.</source>
        <translation>Esta es una clave distinta de la que ofrece el equipo: no confíe en ella.</translation>
    </message>
</context>
<context>
    <name>IncludeConfigDialog</name>
    <message>
        <location filename="../ui/include_config-dialog.ui" line="+14"/>
        <source>Kestrune: Host Entry Not Reached</source>
        <translation>Kestrune: la entrada de equipo no se usa</translation>
    </message>
</context>
<context>
    <name>IncludeDialog</name>
    <message>
        <location filename="../src/gui/includedialog.cpp" line="+73"/>
        <source>ssh does not read %1: %2 does not exist.</source>
        <extracomment>%1 is the entry&apos;s path, %2 the path of the user&apos;s ssh configuration.</extracomment>
        <translation>ssh no lee %1: %2 no existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ssh does not read %1: the line &quot;Include config.d/*&quot; in %2 comes after a Host or Match line, so it belongs to that block and applies only where the block does.</source>
        <extracomment>%1 is the entry&apos;s path, %2 the path of the user&apos;s ssh configuration.</extracomment>
        <translation>ssh no lee %1: la línea «Include config.d/*» de %2 viene después de una línea Host o Match, así que pertenece a ese bloque y solo se aplica donde este se aplica.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ssh does not read %1: %2 has no line &quot;Include config.d/*&quot; before its first Host or Match line.</source>
        <extracomment>%1 is the entry&apos;s path, %2 the path of the user&apos;s ssh configuration.</extracomment>
        <translation>ssh no lee %1: %2 no tiene ninguna línea «Include config.d/*» antes de su primera línea Host o Match.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ssh reads %1, but earlier lines of its configuration set other values first.</source>
        <extracomment>%1 is the entry&apos;s path.</extracomment>
        <translation>ssh lee %1, pero los valores definidos más arriba en su configuración tienen prioridad.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ssh reads the configuration in %1, the account&apos;s home, not in %2, where the entry was written.</source>
        <extracomment>%1 is the account&apos;s home in the password database, %2 the home the entry was written in.</extracomment>
        <translation>ssh lee la configuración de %1, la carpeta personal de la cuenta, no la de %2, donde se escribió la entrada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ssh reports an error in its configuration, which stops every ssh command: %1</source>
        <extracomment>%1 is ssh&apos;s own message.</extracomment>
        <translation>ssh informa de un error en su configuración que hace fallar cualquier orden ssh: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The entry does not lead where the form does: &quot;ssh %1&quot; goes to %2, port %3; &quot;ssh %4&quot; goes to %5, port %6.</source>
        <extracomment>%1 is the alias, %2 and %3 the host and port ssh takes it to; %4 is the host of the form, %5 and %6 the host and port ssh takes that one to, through the user&apos;s own configuration.</extracomment>
        <translation>La entrada no lleva adonde lleva el formulario: «ssh %1» va a %2, puerto %3; «ssh %4» va a %5, puerto %6.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>They differ in %1 too.</source>
        <extracomment>Follows the sentence above; %1 is the list of ssh_config keywords that differ, &quot;proxycommand&quot;.</extracomment>
        <translation>También difieren en %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;ssh %1&quot; reaches the entry&apos;s tunnel, but other lines of your configuration clear its forwards: ssh opens none; the tunnel&apos;s block holds %2.</source>
        <extracomment>%1 is the alias of the entry&apos;s tunnel, %2 the forwards its block holds, as ssh -G prints them: &quot;localforward 5432 [localhost]:5432, dynamicforward 1080&quot;.</extracomment>
        <translation>«ssh %1» llega al túnel de la entrada, pero otras líneas de su configuración borran sus reenvíos: ssh no abre ninguno; el bloque del túnel tiene %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;ssh %1&quot; reaches the entry&apos;s tunnel, but other lines of your configuration change its forwards: ssh opens %2; the tunnel&apos;s block holds %3.</source>
        <extracomment>%1 is the alias of the entry&apos;s tunnel, %2 the forwards ssh opens for it, %3 those its block holds, each list as ssh -G prints it: &quot;localforward 5432 [localhost]:5432, dynamicforward 1080&quot;.</extracomment>
        <translation>«ssh %1» llega al túnel de la entrada, pero otras líneas de su configuración cambian sus reenvíos: ssh abre %2; el bloque del túnel tiene %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ssh reads &quot;%1&quot; as a user and a host, so &quot;ssh %1&quot; never reaches the entry. It is saved, for use through another name.</source>
        <extracomment>%1 is the alias, which holds &quot;@&quot;.</extracomment>
        <translation>ssh interpreta «%1» como un usuario y un equipo, así que «ssh %1» nunca usa la entrada. Está guardada y puede usarse con otro alias.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ssh refuses &quot;%1&quot; as a destination: %2. The entry is saved, but &quot;ssh %1&quot; cannot reach it.</source>
        <extracomment>%1 is the alias, %2 ssh&apos;s own message.</extracomment>
        <translation>ssh rechaza «%1» como destino: %2. La entrada está guardada, pero «ssh %1» no puede usarla.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;ssh %1&quot; would reach %2 as %3 on port %4.</source>
        <extracomment>%1 is the alias, %2 the host, %3 the user and %4 the port that ssh would use.</extracomment>
        <translation>«ssh %1» se conectaría a %2 como %3 en el puerto %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;ssh %1&quot; would reach %2 as %3 on port %4, through %5.</source>
        <extracomment>%1 is the alias, %2 the host, %3 the user and %4 the port that ssh would use, %5 the jump host (or hosts) it would go through.</extracomment>
        <translation>«ssh %1» se conectaría a %2 como %3 en el puerto %4, a través de %5.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Add the Line</source>
        <translation>&amp;Añadir la línea</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Not Now</source>
        <extracomment>The button that closes the dialog without adding the line.</extracomment>
        <translation>Ahora &amp;no</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>IncludeLine</name>
    <message>
        <location filename="../src/core/entry/includeline.cpp" line="+73"/>
        <source>%1 is not a regular file.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is the path of ~/.ssh/config.</extracomment>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot read %1: %2.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede leer %1: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot write %1: %2.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede escribir %1: %2.</translation>
    </message>
</context>
<context>
    <name>Kestrune</name>
    <message>
        <location filename="../ui/kestrune.ui" line="+22"/>
        <source>&amp;User:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>remote user name</source>
        <translation>nombre de usuario remoto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The user name on the remote host</source>
        <translation>El nombre de usuario en el equipo remoto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Host:</source>
        <translation>&amp;Equipo:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>host name or address</source>
        <translation>nombre o dirección del equipo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The remote host: a name or an address</source>
        <translation>El equipo remoto: un nombre o una dirección</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>port number</source>
        <translation>número de puerto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The SSH port of the remote host</source>
        <translation>El puerto SSH del equipo remoto</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Forwards:</source>
        <translation>Reen&amp;víos:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Optional: port forwards as ssh takes them after -L, -R and -D, several separated by spaces. Write Config keeps them in a tunnel of the entry&apos;s own, USER-HOST-tunnel, which Open Tunnel opens; sessions through the entry open none</source>
        <translation>Opcional: reenvíos de puertos tal como ssh los acepta tras -L, -R y -D, separados por espacios. «Escribir» los guarda en un túnel propio de la entrada, USUARIO-EQUIPO-tunnel, que abre «Abrir túnel»; las sesiones a través de la entrada no abren ninguno</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Name the key in the &amp;entry</source>
        <translation>&amp;Indicar la clave en la entrada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When ticked, Write Config adds IdentityFile ~/.ssh/USER-HOST to the entry, if that key exists</source>
        <translation>Si está activada, «Escribir» añade IdentityFile ~/.ssh/USUARIO-EQUIPO a la entrada, si esa clave existe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens a terminal window running: ssh -p PORT USER@HOST, as you would type it; where your agent holds many keys, Test Config logs in with the host&apos;s own key instead</source>
        <translation>Abre una ventana de terminal que ejecuta: ssh -p PUERTO USUARIO@EQUIPO, tal como lo escribiría; si su agente guarda muchas claves, «Probar» inicia la sesión con la clave propia del equipo</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Open Tu&amp;nnel</source>
        <translation>&amp;Abrir túnel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens a terminal window running: ssh USER-HOST-tunnel, which opens the forwards that Write Config saved with the entry, with its key and jump host; closing the window closes the tunnel</source>
        <translation>Abre una ventana de terminal que ejecuta: ssh USUARIO-EQUIPO-tunnel, que abre los reenvíos que «Escribir» guardó con la entrada, con su clave y su equipo de salto; al cerrar la ventana se cierra el túnel</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Opens a terminal window running: ssh-keygen -t TYPE -C THIS-MACHINE -f ~/.ssh/USER-HOST, with -b 4096 for RSA</source>
        <translation>Abre una ventana de terminal que ejecuta: ssh-keygen -t TIPO -C ESTA-MÁQUINA -f ~/.ssh/USUARIO-EQUIPO, con -b 4096 para RSA</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Opens a terminal window running: ssh-copy-id -i ~/.ssh/USER-HOST -o PreferredAuthentications=keyboard-interactive,password,gssapi-with-mic,hostbased,publickey -p PORT USER@HOST; the password is asked first, so that the keys in your agent cannot use up the host&apos;s tries</source>
        <translation>Abre una ventana de terminal que ejecuta: ssh-copy-id -i ~/.ssh/USUARIO-EQUIPO -o PreferredAuthentications=keyboard-interactive,password,gssapi-with-mic,hostbased,publickey -p PUERTO USUARIO@EQUIPO; la contraseña se pide primero, para que las claves de su agente no agoten los intentos que el equipo permite</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Opens a terminal window running: ssh -v -p PORT -o IdentitiesOnly=yes -o PreferredAuthentications=publickey -i ~/.ssh/USER-HOST USER@HOST, which logs in with this key or not at all</source>
        <translation>Abre una ventana de terminal que ejecuta: ssh -v -p PUERTO -o IdentitiesOnly=yes -o PreferredAuthentications=publickey -i ~/.ssh/USUARIO-EQUIPO USUARIO@EQUIPO, que inicia la sesión con esta clave o no la inicia</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Opens a terminal window running: ssh USER-HOST, for the entry of the form, which logs in with the host&apos;s own key however many keys your agent holds</source>
        <translation>Abre una ventana de terminal que ejecuta: ssh USUARIO-EQUIPO, para la entrada del formulario, que inicia la sesión con la clave propia del equipo, sin importar cuántas claves guarde su agente</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Remove Conf&amp;ig</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>Connections &amp;Menu</source>
        <translation>Menú de cone&amp;xiones</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>&amp;Jump host:</source>
        <translation>Equipo de &amp;salto:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Optional: the host that every action goes through to reach the remote host, as ssh -J takes it: a host, USER@HOST:PORT, an alias of your ~/.ssh/config, or several separated by commas</source>
        <translation>Opcional: el equipo a través del cual cada acción llega al equipo remoto, tal como lo acepta ssh -J: un equipo, USUARIO@EQUIPO:PUERTO, un alias de su ~/.ssh/config, o varios separados por comas</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Opens a terminal window running your script ~/bin/kestrune-menu.sh</source>
        <translation>Abre una ventana de terminal que ejecuta su script ~/bin/kestrune-menu.sh</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Key pair for this host</source>
        <translation>Par de claves para este equipo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Key t&amp;ype:</source>
        <translation>&amp;Tipo de clave:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The type of key pair that Generate Key makes</source>
        <translation>El tipo de par de claves que crea «Generar clave»</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Ve&amp;rify Host Key</source>
        <translation>Verificar la c&amp;lave del equipo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the key that ssh knows for this host and the key the host offers now, and trusts a new key only when you paste its fingerprint, verified another way</source>
        <translation>Muestra la clave que ssh conoce de este equipo y la que el equipo ofrece ahora, y solo confía en una clave nueva si se pega su huella, verificada por otra vía</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>&amp;Generate Key</source>
        <translation>&amp;Generar clave</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Send Key</source>
        <translation>E&amp;nviar clave</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Test Keys</source>
        <translation>Pro&amp;bar claves</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Host entry ~/.ssh/config.d/USER-HOST</source>
        <translation>Entrada ~/.ssh/config.d/USUARIO-EQUIPO</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Write Config</source>
        <translation>Esc&amp;ribir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writes the entry ~/.ssh/config.d/USER-HOST, so that &quot;ssh USER-HOST&quot; reaches this host; asks before replacing an existing entry</source>
        <translation>Escribe la entrada ~/.ssh/config.d/USUARIO-EQUIPO para que «ssh USUARIO-EQUIPO» llegue a este equipo; pregunta antes de reemplazar una entrada existente</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Test C&amp;onfig</source>
        <translation>Pr&amp;obar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;View Config</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens a terminal window running: cat ~/.ssh/config.d/USER-HOST, for the entry of the form</source>
        <translation>Abre una ventana de terminal que ejecuta: cat ~/.ssh/config.d/USUARIO-EQUIPO, para la entrada del formulario</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>E&amp;dit Config</source>
        <translation>E&amp;ditar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens the entry of the form, ~/.ssh/config.d/USER-HOST, in gedit</source>
        <translation>Abre la entrada del formulario, ~/.ssh/config.d/USUARIO-EQUIPO, en gedit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Moves the entry of the form, and on request its key pair and the host&apos;s known keys, to the Trash</source>
        <translation>Mueve a la papelera la entrada del formulario y, si se pide, su par de claves y las claves conocidas del equipo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lets you start more sessions and actions while the terminals and the editor that Kestrune opened stay open.</source>
        <translation>Permite iniciar más sesiones y acciones mientras siguen abiertos los terminales y el editor que abrió Kestrune.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Keep the form usable while terminals are open</source>
        <translation>Mantener el &amp;formulario utilizable con terminales abiertos</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Fill in user, host and port, then pick an action.</source>
        <translation>Indique el usuario, el equipo y el puerto; luego elija una acción.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;About</source>
        <translation>Acerca de &amp;Kestrune</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows what Kestrune is and its version</source>
        <translation>Muestra qué es Kestrune y su versión</translation>
    </message>
    <message>
        <location filename="../src/gui/hostentryactions.cpp" line="+25"/>
        <source>Not saved: %1</source>
        <extracomment>&quot;Not saved&quot; qualifies the host entry, which was not saved; %1 is why, as the rest of the sentence: &quot;the host contains a line break.&quot; or &quot;cannot write PATH: REASON.&quot;</extracomment>
        <translation>Entrada no guardada: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Not saved: %1 exists, and the confirmation to replace it cannot be shown.</source>
        <extracomment>&quot;Not saved&quot; qualifies the host entry; %1 is the path of the entry file that exists.</extracomment>
        <translation>Entrada no guardada: %1 ya existe, pero no se puede mostrar la confirmación para reemplazarlo.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Saved to %1</source>
        <extracomment>%1 is the path of the entry file written.</extracomment>
        <translation>Entrada guardada en %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved to %1; %2</source>
        <extracomment>%1 is the path of the entry file written, %2 the sentence that says where the host typed leads: &quot;db01 is 10.73.3.2 in your ssh configuration.&quot;</extracomment>
        <translation>Entrada guardada en %1; %2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Not changed: %1</source>
        <extracomment>&quot;Not changed&quot; qualifies the file ~/.ssh/config, which was not changed; %1 is why, as the rest of the sentence: &quot;cannot write PATH: REASON.&quot;</extracomment>
        <translation>Archivo no modificado: %1</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Added &quot;Include config.d/*&quot; to %1: &quot;ssh %2&quot; now reaches the entry.</source>
        <extracomment>%1 is the file changed, %2 the alias.</extracomment>
        <translation>Línea «Include config.d/*» añadida a %1: «ssh %2» usa ahora la entrada.</translation>
    </message>
    <message>
        <location filename="../src/gui/maindialog.cpp" line="+226"/>
        <source>kestrune: the form %1 lacks the widgets %2</source>
        <extracomment>A message on standard error; %1 is the form&apos;s path, %2 a list of widget names.</extracomment>
        <translation>kestrune: al formulario %1 le falta lo siguiente: %2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>kestrune: cannot save the settings in %1</source>
        <translation>kestrune: no se pueden guardar los ajustes en %1</translation>
    </message>
    <message numerus="yes">
        <location line="+25"/>
        <source>The list of saved hosts opened with %n host(s); Down goes to the first.</source>
        <extracomment>Said when the list of saved hosts opens under the host field as the user types there.</extracomment>
        <translation>
            <numerusform>Se ha abierto la lista de equipos guardados (%n equipo); pulse Flecha abajo para ir a él.</numerusform>
            <numerusform>Se ha abierto la lista de equipos guardados (%n equipos); pulse Flecha abajo para ir al primero.</numerusform>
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
        <translation>Elija RSA para los equipos y las políticas que no aceptan ningún otro tipo de clave.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ed25519</source>
        <translation>Ed25519</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Ed25519, small and fast, for any host with OpenSSH 6.5 or later.</source>
        <translation>Elija Ed25519, pequeña y rápida, para cualquier equipo con OpenSSH 6.5 o posterior.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ed25519 on a security key (FIDO2)</source>
        <extracomment>FIDO2 is the standard of hardware security keys; keep the name.</extracomment>
        <translation>Ed25519 en una llave de seguridad (FIDO2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose this when you have a FIDO2 security key: each login then needs the key plugged in and touched.</source>
        <translation>Elija esta opción si tiene una llave de seguridad FIDO2: cada inicio de sesión exige entonces que esté conectada y que la toque.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 is chosen: Generate Key makes a key pair of this type.</source>
        <extracomment>Read by a screen reader for the key type list; %1 is the type chosen, &quot;Ed25519&quot;.</extracomment>
        <translation>Se ha elegido %1: «Generar clave» crea un par de claves de este tipo.</translation>
    </message>
    <message numerus="yes">
        <location line="+190"/>
        <source>The list of saved hosts shows %n host(s); Down goes to the first.</source>
        <translation>
            <numerusform>La lista de equipos guardados muestra %n equipo; Flecha abajo lleva a él.</numerusform>
            <numerusform>La lista de equipos guardados muestra %n equipos; Flecha abajo lleva al primero.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No saved host begins with %1; the list is closed.</source>
        <extracomment>The status line once typing closed the list of saved hosts; %1 is the text in the host field.</extracomment>
        <translation>Ningún equipo guardado empieza por %1; la lista está cerrada.</translation>
    </message>
    <message>
        <location filename="../src/gui/terminalactions.cpp" line="+47"/>
        <source>Every window that Kestrune opened is closed now.</source>
        <translation>Todas las ventanas que abrió Kestrune están cerradas ahora.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>kestrune: the notice form has no button %1</source>
        <extracomment>A message on standard error; %1 is the object name of the widget the form lacks.</extracomment>
        <translation>kestrune: al formulario de aviso le falta el botón %1</translation>
    </message>
    <message>
        <location filename="../src/gui/maindialog.cpp" line="+85"/>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version number.</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location filename="../src/gui/terminalactions.cpp" line="-31"/>
        <source>Open: %1.</source>
        <extracomment>The windows that the program opened and that are still open, in the order they opened: terminals by their titles, the editor by the file it holds; %1 is their list, &quot;SSH: alice@gateway, SSH: bob@db1&quot;.</extracomment>
        <translation>Ventanas abiertas: %1.</translation>
    </message>
</context>
<context>
    <name>KnownHosts</name>
    <message>
        <location filename="../src/core/hostkeys/knownhosts.cpp" line="-148"/>
        <source>This paste names more than one key: paste one fingerprint.</source>
        <translation>El texto pegado nombra más de una clave: pegue una sola huella.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This paste is a known-hosts line with a marker, such as @revoked, which names no key to trust: paste one fingerprint.</source>
        <translation>El texto pegado es una línea de known_hosts con una marca, como @revoked, que no nombra ninguna clave en la que confiar: pegue una sola huella.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>This public key line has no key after its type.</source>
        <translation>Esta línea de clave pública no tiene ninguna clave después del tipo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This public key line is cut short or damaged: ssh-keygen would read no key in it.</source>
        <translation>Esta línea de clave pública está cortada o dañada: ssh-keygen no leería ninguna clave en ella.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This line has options or names before the key type: paste one fingerprint, or the public key line alone.</source>
        <translation>Esta línea tiene opciones o nombres antes del tipo de clave: pegue una sola huella, o solo la línea de la clave pública.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is neither a SHA256 fingerprint nor a public key line.</source>
        <translation>Esto no es una huella SHA256 ni la línea de una clave pública.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>%1 is not a regular file.</source>
        <extracomment>Part of a sentence: &quot;Not saved: PATH is not a regular file.&quot;</extracomment>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is read-only (mode %2).</source>
        <extracomment>Part of a sentence: &quot;Not saved: PATH is read-only (mode 0400).&quot;; %2 is the file&apos;s mode in octal.</extracomment>
        <translation>%1 es de solo lectura (modo %2).</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <location filename="../src/gui/launcher.cpp" line="+83"/>
        <source>Waiting for the terminal window &quot;%1&quot; to close.</source>
        <extracomment>Shown while the program waits for a terminal window that it opened; %1 is the window&apos;s title.</extracomment>
        <translation>Esperando a que se cierre la ventana de terminal «%1».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Waiting for the editor window of %1 to close.</source>
        <extracomment>Shown while the program waits for the editor that it opened; %1 is the path of the file in it.</extracomment>
        <translation>Esperando a que se cierre la ventana del editor con %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>kestrune: cannot start %1: %2</source>
        <extracomment>A message on standard error; %1 is a program&apos;s name, %2 the reason.</extracomment>
        <translation>kestrune: no se puede iniciar %1: %2</translation>
    </message>
    <message>
        <location filename="../data/translatedata.cpp" line="-25"/>
        <source>SSH Access Manager</source>
        <translation>Gestor de acceso SSH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open SSH sessions, create and install per-host keys, and write per-host SSH client entries</source>
        <translation>Abrir sesiones SSH, crear e instalar claves por equipo y escribir entradas de cliente SSH por equipo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ssh;openssh;key;terminal;remote;config;</source>
        <extracomment>Search words for the application menu, each followed by &quot;;&quot;.</extracomment>
        <translation>ssh;openssh;clave;servidor;equipo;terminal;remoto;configuración;</translation>
    </message>
</context>
<context>
    <name>OverwriteConfigDialog</name>
    <message>
        <location filename="../ui/overwrite_config-dialog.ui" line="+14"/>
        <source>Kestrune: Replace Host Entry?</source>
        <translation>Kestrune: ¿reemplazar la entrada de equipo?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A host entry for this alias exists already. Replacing it writes a new entry from the form and removes everything else in the file, including changes made by hand.</source>
        <translation>Ya existe una entrada de equipo para este alias. Al reemplazarla se escribe una entrada nueva a partir del formulario y se elimina todo lo demás del archivo, incluidos los cambios hechos a mano.</translation>
    </message>
</context>
<context>
    <name>RemoveConfirmation</name>
    <message>
        <location filename="../src/gui/removeconfirmation.cpp" line="+44"/>
        <source>Move to &amp;Trash</source>
        <translation>Mover a la &amp;papelera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>What the entry holds cannot be read as ssh reads it; all of it goes.</source>
        <translation>El contenido de la entrada no se puede leer como lo lee ssh; se va entero.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The entry holds lines that Kestrune does not write, which go with it:</source>
        <translation>La entrada contiene líneas que Kestrune no escribe, que se van con ella:</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>… and %n more line(s).</source>
        <extracomment>Said after the lines of the entry that are named; %n is how many more there are.</extracomment>
        <translation>
            <numerusform>… y %n línea más.</numerusform>
            <numerusform>… y %n líneas más.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1, a link to %2, which stays</source>
        <extracomment>%1 is the entry&apos;s path, a symbolic link; %2 the file it leads to.</extracomment>
        <translation>%1, un enlace a %2, que se queda</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1, line %2: &quot;%3&quot;</source>
        <extracomment>A known-hosts line that goes: %1 the file, %2 the line&apos;s number, %3 the line as it stands.</extracomment>
        <translation>%1, línea %2: «%3»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, line %2: &quot;%3&quot;, which keeps its other names and loses %4</source>
        <extracomment>A known-hosts line that serves other names too: %1 the file, %2 the line&apos;s number, %3 the line as it stands, %4 the name that goes from it.</extracomment>
        <translation>%1, línea %2: «%3», que conserva sus otros nombres y pierde %4</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n hashed line(s) for %1 in %2</source>
        <extracomment>%n is how many hashed lines go, %1 the name they are for, &quot;[gateway]:922&quot;, %2 the file.</extracomment>
        <translation>
            <numerusform>%n línea con hash para %1 en %2</numerusform>
            <numerusform>%n líneas con hash para %1 en %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Not removed: %1 changed since the confirmation opened; Remove Config again to see what it holds now.</source>
        <extracomment>%1 is the entry&apos;s path, which another program changed or removed while the confirmation was open.</extracomment>
        <translation>Entrada no eliminada: %1 ha cambiado desde que se abrió la confirmación; elija «Quitar» de nuevo para ver lo que contiene ahora el archivo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not removed: %1 is still open in the editor.</source>
        <extracomment>&quot;Not removed&quot; qualifies the host entry; %1 is the path of the entry file, which the editor holds.</extracomment>
        <translation>Entrada no eliminada: %1 sigue abierto en el editor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not removed: %1 is still in use by the window &quot;%2&quot;.</source>
        <extracomment>%1 is the path of a file, %2 the title of the window that uses it.</extracomment>
        <translation>Entrada no eliminada: %1 sigue en uso por la ventana «%2».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not removed: %1</source>
        <extracomment>&quot;Not removed&quot; qualifies the host entry; %1 is why, as the rest of the sentence.</extracomment>
        <translation>Entrada no eliminada: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moved to the Trash: %1.</source>
        <extracomment>%1 is the list of files moved to the Trash, each with its whole path.</extracomment>
        <translation>Movido a la papelera: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was a link: the link went, and %2 stays.</source>
        <extracomment>%1 is the entry&apos;s path, which was a symbolic link; %2 the file it led to.</extracomment>
        <translation>%1 era un enlace: el enlace se ha ido y %2 se queda.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The key may still be in ~/.ssh/authorized_keys on %1.</source>
        <extracomment>No host is changed by the action: the public key may still be installed there. %1 is the host.</extracomment>
        <translation>Puede que la clave siga en ~/.ssh/authorized_keys en %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 no longer holds a key for %2; the earlier file is %3.</source>
        <extracomment>%1 is the known-hosts file, %2 the name ssh keeps the host&apos;s key under, %3 the earlier file kept.</extracomment>
        <translation>%1 ya no contiene ninguna clave para %2; el archivo anterior se ha guardado como %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The known keys stay: %1</source>
        <extracomment>%1 is why the known keys were not removed, as the rest of the sentence.</extracomment>
        <translation>Las claves conocidas se quedan: %1</translation>
    </message>
</context>
<context>
    <name>RemoveDialog</name>
    <message>
        <location filename="../ui/remove-dialog.ui" line="+14"/>
        <source>Kestrune: Remove Config</source>
        <translation>Kestrune: Quitar la entrada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These go to the Trash, from which a file manager can restore each to where it was:</source>
        <translation>Esto va a la papelera, desde donde un gestor de archivos puede devolver cada archivo a su sitio:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Also the &amp;key pair</source>
        <translation>También el par de cla&amp;ves</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Also the host&apos;s known ke&amp;ys</source>
        <translation>También las claves conocidas del &amp;equipo</translation>
    </message>
</context>
<context>
    <name>ReplaceConfirmation</name>
    <message>
        <location filename="../src/gui/replaceconfirmation.cpp" line="+31"/>
        <source>The entry&apos;s file: %1</source>
        <extracomment>Read by a screen reader for the line that shows the entry&apos;s path; %1 is that path.</extracomment>
        <translation>Archivo de la entrada: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keep</source>
        <translation>&amp;Conservar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>What the entry holds now cannot be read as ssh reads it.</source>
        <translation>El contenido actual de la entrada no se puede interpretar como lo haría ssh.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Replacing it removes these lines, which the new entry does not hold:</source>
        <extracomment>Followed by the lines of the entry file that Replace would remove, one a line.</extracomment>
        <translation>Al reemplazarla se eliminan estas líneas, que la nueva entrada no contiene:</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>… and %n more line(s).</source>
        <extracomment>After the first ten lines that Replace would remove: how many more it would remove.</extracomment>
        <translation>
            <numerusform>… y %n línea más.</numerusform>
            <numerusform>… y %n líneas más.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The entry holds these same values now.</source>
        <translation>La entrada ya contiene estos mismos valores.</translation>
    </message>
</context>
<context>
    <name>Request</name>
    <message>
        <location filename="../src/core/actions/requests.cpp" line="+44"/>
        <source>Key file not found.</source>
        <translation>No se encontró el archivo de clave.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Config file not found.</source>
        <translation>No se encontró la entrada de equipo.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Not generated: %1 is still in use by the window &quot;%2&quot;.</source>
        <extracomment>&quot;Not generated&quot; qualifies the key (the key pair); %1 is the path of the key, %2 the title of the window that uses it.</extracomment>
        <translation>Clave no generada: %1 sigue en uso en la ventana «%2».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not generated: %1</source>
        <extracomment>&quot;Not generated&quot; qualifies the key (the key pair), which was not generated; %1 is what went wrong, as the rest of the sentence: &quot;cannot create the folder PATH: REASON.&quot;</extracomment>
        <translation>Clave no generada: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not sent: %1 is still in use by the window &quot;%2&quot;.</source>
        <extracomment>&quot;Not sent&quot; qualifies the key; %1 is the path of the key, %2 the title of the window that uses it.</extracomment>
        <translation>Clave no enviada: %1 sigue en uso en la ventana «%2».</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Not tested: %1 is still in use by the window &quot;%2&quot;.</source>
        <extracomment>&quot;Not tested&quot; qualifies the key; %1 is the path of the key, %2 the title of the window that uses it.</extracomment>
        <translation>Clave no probada: %1 sigue en uso en la ventana «%2».</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 is %2 in your ssh configuration.</source>
        <extracomment>%1 is the host as typed in the form, a name of the user&apos;s own; %2 the host its Host block names.</extracomment>
        <translation>%1 es %2 en su configuración de ssh.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not saved: %1 is still open in the editor.</source>
        <extracomment>&quot;Not saved&quot; qualifies the host entry; %1 is the path of the entry file, which the editor holds.</extracomment>
        <translation>Entrada no guardada: %1 sigue abierto en el editor.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not saved: %1</source>
        <extracomment>&quot;Not saved&quot; qualifies the host entry, which was not saved; %1 is why, as the rest of the sentence: &quot;the host contains a line break.&quot;</extracomment>
        <translation>Entrada no guardada: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Not opened: %1 is still open in the editor.</source>
        <extracomment>&quot;Not opened&quot; qualifies the host entry; %1 is the path of the entry file, which an editor holds already.</extracomment>
        <translation>Entrada no abierta: %1 ya está abierto en el editor.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not removed: %1 is still open in the editor.</source>
        <extracomment>&quot;Not removed&quot; qualifies the host entry; %1 is the path of the entry file, which the editor holds.</extracomment>
        <translation>Entrada no eliminada: %1 sigue abierto en el editor.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This entry holds no forwards: fill in Forwards, then Write Config.</source>
        <translation>Esta entrada no tiene reenvíos: rellene «Reenvíos» y luego elija «Escribir».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not opened: the tunnel of this entry is still open in the window &quot;%1&quot;.</source>
        <extracomment>&quot;Not opened&quot; qualifies the tunnel; %1 is the title of the window that holds the entry&apos;s tunnel open.</extracomment>
        <translation>No se abrió: el túnel de esta entrada sigue abierto en la ventana «%1».</translation>
    </message>
</context>
<context>
    <name>StatusLabel</name>
    <message>
        <location filename="../src/gui/statuslabel.cpp" line="+62"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <location filename="../src/core/system/trash.cpp" line="+71"/>
        <source>cannot move %1 to the Trash: %2.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede mover %1 a la papelera: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot move %1 to the Trash: its file system has no Trash that Kestrune can use, and it deletes nothing outright.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is a file&apos;s path.</extracomment>
        <translation>no se puede mover %1 a la papelera: su sistema de archivos no tiene ninguna papelera que Kestrune pueda usar, y Kestrune no borra nada definitivamente.</translation>
    </message>
</context>
<context>
    <name>UserHostnameDialog</name>
    <message>
        <location filename="../ui/user_hostname-dialog.ui" line="+14"/>
        <source>Kestrune: Check the Form</source>
        <translation>Kestrune: revise el formulario</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This action needs a user, a host and a port. The user and the host may not contain &quot;/&quot; or begin with &quot;-&quot;, since they become file names and arguments of the SSH tools.</source>
        <translation>Esta acción necesita un usuario, un equipo y un puerto. El usuario y el equipo no pueden contener «/» ni empezar por «-», porque se convierten en nombres de archivo y en argumentos de las herramientas SSH.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closes this notice; correct the form and try again</source>
        <translation>Cierra este aviso; corrija el formulario e inténtelo de nuevo</translation>
    </message>
</context>
</TS>
