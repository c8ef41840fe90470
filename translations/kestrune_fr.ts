<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../ui/about.ui" line="+14"/>
        <source>About Kestrune</source>
        <translation>À propos de Kestrune</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Kestrune opens SSH sessions in terminal windows, creates and installs a key pair for each host, and writes a host entry in ~/.ssh/config.d/ so that &quot;ssh USER-HOST&quot; reaches the host. It then tests, shows or edits that entry. Typing in the host field offers the hosts that ssh knows; choosing one fills in the user, the port and the jump host too.

For &quot;ssh USER-HOST&quot; to find the entries, ~/.ssh/config needs the line &quot;Include config.d/*&quot; before its first Host or Match line. After each write, Kestrune asks ssh whether it reaches the entry, and says why when it does not. It changes ~/.ssh/config only when you click &quot;Add the Line&quot;, which puts that line first and keeps the rest of the file as it was.</source>
        <translation>Kestrune ouvre des sessions SSH dans des fenêtres de terminal, crée une paire de clés pour chaque hôte, l&apos;y installe et écrit une entrée d&apos;hôte dans ~/.ssh/config.d/ pour que «&#xa0;ssh UTILISATEUR-HÔTE&#xa0;» atteigne l&apos;hôte. Il permet ensuite de tester, d&apos;afficher ou de modifier cette entrée. La saisie dans le champ «&#xa0;Hôte&#xa0;» propose les hôtes que ssh connaît&#xa0;; en choisir un renseigne aussi l&apos;utilisateur, le port et l&apos;hôte de rebond.

Pour que «&#xa0;ssh UTILISATEUR-HÔTE&#xa0;» trouve les entrées, ~/.ssh/config doit contenir la ligne «&#xa0;Include config.d/*&#xa0;» avant sa première ligne Host ou Match. Après chaque écriture, Kestrune demande à ssh s&apos;il utilise l&apos;entrée et, si ce n&apos;est pas le cas, en indique la raison. Il ne modifie ~/.ssh/config que lorsque vous cliquez sur «&#xa0;Ajouter la ligne&#xa0;», ce qui place cette ligne en tête et laisse le reste du fichier tel quel.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Licensed under the GNU General Public License, version 3 or later.</source>
        <translation>Distribué sous la licence publique générale GNU, version 3 ou ultérieure.</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <location filename="../data/translatedata.cpp" line="+34"/>
        <source>Manage SSH access to many hosts from one form</source>
        <translation>Gérer l&apos;accès SSH à de nombreux hôtes depuis un seul formulaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kestrune is a small tool for people who manage SSH access to many hosts. From one form with the remote user, the host and the port, it opens SSH sessions in terminal windows, creates a key pair for each host and installs it there, and writes a host entry for the SSH client so that the host can be reached by a short alias.</source>
        <translation>Kestrune est un petit outil pour qui gère l&apos;accès SSH à de nombreux hôtes. À partir d&apos;un formulaire indiquant l&apos;utilisateur distant, l&apos;hôte et le port, il ouvre des sessions SSH dans des fenêtres de terminal, crée une paire de clés pour chaque hôte, l&apos;y installe et écrit une entrée d&apos;hôte pour le client SSH, afin que l&apos;hôte soit joignable par un alias court.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connect to the host in a new terminal window</source>
        <translation>Se connecter à l&apos;hôte dans une nouvelle fenêtre de terminal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate a key pair for the host, send it with ssh-copy-id, and test key login</source>
        <translation>Générer une paire de clés pour l&apos;hôte, l&apos;envoyer avec ssh-copy-id et tester la connexion par clé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compare the host&apos;s key with the one you trust, and trust a new key only when a fingerprint you verified names it</source>
        <translation>Comparer la clé de l&apos;hôte à celle à laquelle vous faites confiance, et ne faire confiance à une nouvelle clé que si elle correspond à une empreinte que vous avez vérifiée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Write, test, view, edit and remove the host entry in ~/.ssh/config.d/</source>
        <translation>Écrire, tester, afficher, modifier et enlever l&apos;entrée d&apos;hôte dans ~/.ssh/config.d/</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep port forwards with the entry, in a tunnel of its own that one click opens</source>
        <translation>Garder des redirections de ports avec l&apos;entrée, dans un tunnel à part qu&apos;un clic ouvre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a host that ssh knows to fill in the form, its user, port and jump host too</source>
        <translation>Choisir un hôte que ssh connaît pour remplir le formulaire, y compris son utilisateur, son port et son hôte de rebond</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Values are quoted so that the SSH client reads back exactly what was typed, and values that no entry can carry safely are refused with a clear message.</source>
        <translation>Les valeurs sont protégées afin que le client SSH lise exactement ce qui a été saisi&#xa0;; celles qu&apos;aucune entrée ne peut contenir sans risque sont refusées avec un message clair.</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <location filename="../src/core/system/filewriting.cpp" line="+102"/>
        <source>%1 is not a folder.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is the path of what stands where a folder is needed.</extracomment>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create the folder %1: %2.</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>impossible de créer le dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>cannot write to the folder %1: %2.</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>impossible d&apos;écrire dans le dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../src/core/hostkeys/knownhosts.cpp" line="+432"/>
        <location filename="../src/core/system/filewriting.cpp" line="-114"/>
        <source>cannot write %1: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>impossible d&apos;écrire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../src/core/entry/hostentry.cpp" line="+420"/>
        <location filename="../src/core/hostkeys/knownhosts.cpp" line="+8"/>
        <source>cannot read %1: %2.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de lire %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>FormDialog</name>
    <message>
        <location filename="../src/gui/formdialog.cpp" line="+14"/>
        <source>The form %1 cannot be loaded, so its window cannot be shown.</source>
        <extracomment>%1 is the path of a form file of the program&apos;s, which could not be read or loaded.</extracomment>
        <translation>Le formulaire %1 ne peut pas être chargé, sa fenêtre ne peut donc pas s&apos;afficher.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The form %1 lacks %2, so its window cannot be shown.</source>
        <extracomment>%1 is the path of a form file of the program&apos;s, %2 the object names of the widgets it lacks.</extracomment>
        <translation>Il manque %2 au formulaire %1, sa fenêtre ne peut donc pas s&apos;afficher.</translation>
    </message>
</context>
<context>
    <name>FormLoader</name>
    <message>
        <location filename="../src/gui/formloader.cpp" line="+83"/>
        <source>kestrune: cannot read the form %1: %2</source>
        <extracomment>A message on standard error; %1 is the form&apos;s path, %2 the reason.</extracomment>
        <translation>kestrune&#xa0;: impossible de lire le formulaire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>kestrune: cannot load the form %1: %2</source>
        <extracomment>A message on standard error; %1 is the form&apos;s path, %2 the reason.</extracomment>
        <translation>kestrune&#xa0;: impossible de charger le formulaire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it has no layout</source>
        <translation>il n&apos;a pas de disposition</translation>
    </message>
</context>
<context>
    <name>Forwards</name>
    <message>
        <location filename="../src/core/sshconfig/forwards.cpp" line="+110"/>
        <source>&quot;%1&quot; is not of the form -L [address:]port:host:hostport or -L [address:]port:socket.</source>
        <extracomment>%1 is the forward as typed in the Forwards field; keep the forms after &quot;form&quot; as they are.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas la forme -L [address:]port:host:hostport ou -L [address:]port:socket.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not of the form -R [address:]port:host:hostport or -R [address:]port.</source>
        <extracomment>%1 is the forward as typed in the Forwards field; keep the forms after &quot;form&quot; as they are.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas la forme -R [address:]port:host:hostport ou -R [address:]port.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not of the form -D [address:]port.</source>
        <extracomment>%1 is the forward as typed in the Forwards field; keep the form after &quot;form&quot; as it is.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas la forme -D [address:]port.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&quot;%1&quot; names &quot;%2&quot;, which is neither a host name nor an address (an IPv6 address goes in square brackets).</source>
        <extracomment>%1 is the forward as typed in the Forwards field, %2 the part of it that names a host or an address.</extracomment>
        <translation>«&#xa0;%1&#xa0;» nomme «&#xa0;%2&#xa0;», qui n&apos;est ni un nom d&apos;hôte ni une adresse (une adresse IPv6 s&apos;écrit entre crochets).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; has a port that is not a number from 1 to 65535.</source>
        <extracomment>%1 is the forward as typed in the Forwards field.</extracomment>
        <translation>«&#xa0;%1&#xa0;» a un port qui n&apos;est pas un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot; has a socket path with &quot;${&quot;, which ssh would expand as an environment variable.</source>
        <extracomment>%1 is the forward as typed in the Forwards field.</extracomment>
        <translation>«&#xa0;%1&#xa0;» a un chemin de socket contenant «&#xa0;${&#xa0;», que ssh remplacerait comme une variable d&apos;environnement.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;%1&quot; contains a control character, which no forward holds.</source>
        <extracomment>%1 is the forward as typed in the Forwards field.</extracomment>
        <translation>«&#xa0;%1&#xa0;» contient un caractère de contrôle, qu&apos;aucune redirection ne contient.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; contains &quot;%2&quot;, which ssh would read as quoting, a token or a comment.</source>
        <extracomment>%1 is the forward as typed in the Forwards field, %2 the character: a quote, &quot;&quot;, &quot;%&quot; or &quot;#&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;» contient «&#xa0;%2&#xa0;», que ssh lirait comme une citation, un jeton ou un commentaire.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>&quot;%1&quot; is not followed by a forward.</source>
        <extracomment>%1 is &quot;-L&quot;, &quot;-R&quot; or &quot;-D&quot;, the last word of the Forwards field.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est suivi d&apos;aucune redirection.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot; is not a forward: each forward begins with -L, -R or -D.</source>
        <extracomment>%1 is a word of the Forwards field that is no forward.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une redirection&#xa0;: chaque redirection commence par -L, -R ou -D.</translation>
    </message>
</context>
<context>
    <name>HostCompleter</name>
    <message>
        <location filename="../src/gui/hostcompleter.cpp" line="+30"/>
        <source>%1 — %2, port %3</source>
        <extracomment>A row of the host field&apos;s list of saved entries: %1 is the host, %2 the user, %3 the port.</extracomment>
        <translation>%1 – %2, port %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 — %2, port %3, through %4</source>
        <extracomment>A row of the host field&apos;s list of saved entries: %1 is the host, %2 the user, %3 the port, %4 the jump host (or hosts) that the host is reached through.</extracomment>
        <translation>%1 – %2, port %3, via %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 — %2, %3, port %4</source>
        <extracomment>A row of the host field&apos;s list of saved entries: %1 is the names that the user gave the host, as &quot;web1, web1.lab, www&quot;, %2 the host, %3 the user, %4 the port.</extracomment>
        <translation>%1 – %2, %3, port %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 — %2, %3, port %4, through %5</source>
        <extracomment>A row of the host field&apos;s list of saved entries: %1 is the names that the user gave the host, %2 the host, %3 the user, %4 the port, %5 the jump host (or hosts) that the host is reached through.</extracomment>
        <translation>%1 – %2, %3, port %4, via %5</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>%1, line %2, runs a command for every name: no name is offered.</source>
        <extracomment>Said once in the status line; %1 is a file of the user&apos;s ssh configuration, %2 a line number.</extracomment>
        <translation>%1, ligne %2, exécute une commande pour chaque nom&#xa0;: aucun nom n&apos;est proposé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, line %2, runs a command for names matching %3: those are not offered.</source>
        <extracomment>Said once in the status line; %1 is a file of the user&apos;s ssh configuration, %2 a line number, %3 the host patterns before &quot;exec&quot; on that Match line, as &quot;*.lab&quot;.</extracomment>
        <translation>%1, ligne %2, exécute une commande pour les noms correspondant à %3&#xa0;: ceux-ci ne sont pas proposés.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, line %2, runs a command for the names that &quot;%3&quot; matches: those are not offered.</source>
        <extracomment>Said once in the status line; %1 is a file of the user&apos;s ssh configuration, %2 a line number, %3 the criteria before &quot;exec&quot; on that Match line, as written: &quot;user alice&quot;.</extracomment>
        <translation>%1, ligne %2, exécute une commande pour les noms auxquels «&#xa0;%3&#xa0;» s&apos;applique&#xa0;: ceux-ci ne sont pas proposés.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The forwards are now empty.</source>
        <extracomment>Said after the sentence on the fields a chosen saved host filled in.</extracomment>
        <translation>Les redirections sont maintenant vides.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The forwards are now %1.</source>
        <translation>Les redirections sont maintenant %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Filled in the host %1, the user %2 and the port %3.</source>
        <extracomment>Said when a saved host is chosen from the host field&apos;s list; %1 is the host, %2 the user, %3 the port.</extracomment>
        <translation>Hôte %1, utilisateur %2 et port %3 renseignés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The jump host is now empty; filled in the host %1, the user %2 and the port %3.</source>
        <extracomment>Said when a saved host is chosen from the host field&apos;s list; %1 is the host, %2 the user, %3 the port.</extracomment>
        <translation>L&apos;hôte de rebond est maintenant vide&#xa0;; hôte %1, utilisateur %2 et port %3 renseignés.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The jump host is now %1; filled in the host %2, the user %3 and the port %4.</source>
        <extracomment>Said when a saved host is chosen from the host field&apos;s list; %1 is the jump host (or hosts), %2 the host, %3 the user, %4 the port.</extracomment>
        <translation>L&apos;hôte de rebond est maintenant %1&#xa0;; hôte %2, utilisateur %3 et port %4 renseignés.</translation>
    </message>
</context>
<context>
    <name>HostEntry</name>
    <message>
        <location filename="../src/core/entry/hostentry.cpp" line="-358"/>
        <source>the user contains a line break.</source>
        <translation>le nom d&apos;utilisateur contient un saut de ligne.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the user contains a tab.</source>
        <translation>le nom d&apos;utilisateur contient une tabulation.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the user contains the control character %1.</source>
        <extracomment>%1 is the control character&apos;s code point, as in &quot;U+0085&quot;.</extracomment>
        <translation>le nom d&apos;utilisateur contient le caractère de contrôle %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the host contains a line break.</source>
        <translation>le champ «&#xa0;Hôte&#xa0;» contient un saut de ligne.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the host contains a tab.</source>
        <translation>le champ «&#xa0;Hôte&#xa0;» contient une tabulation.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the host contains the control character %1.</source>
        <extracomment>%1 is the control character&apos;s code point, as in &quot;U+0085&quot;.</extracomment>
        <translation>le champ «&#xa0;Hôte&#xa0;» contient le caractère de contrôle %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the port contains a line break.</source>
        <translation>le port contient un saut de ligne.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the port contains a tab.</source>
        <translation>le port contient une tabulation.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the port contains the control character %1.</source>
        <extracomment>%1 is the control character&apos;s code point, as in &quot;U+0085&quot;.</extracomment>
        <translation>le port contient le caractère de contrôle %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the alias contains a line break.</source>
        <translation>l&apos;alias contient un saut de ligne.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the alias contains a tab.</source>
        <translation>l&apos;alias contient une tabulation.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the alias contains the control character %1.</source>
        <extracomment>%1 is the control character&apos;s code point, as in &quot;U+0085&quot;.</extracomment>
        <translation>l&apos;alias contient le caractère de contrôle %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the key path contains a line break.</source>
        <translation>le chemin de la clé contient un saut de ligne.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the key path contains a tab.</source>
        <translation>le chemin de la clé contient une tabulation.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the key path contains the control character %1.</source>
        <extracomment>%1 is the control character&apos;s code point, as in &quot;U+0085&quot;.</extracomment>
        <translation>le chemin de la clé contient le caractère de contrôle %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the user is empty.</source>
        <translation>le champ «&#xa0;Utilisateur&#xa0;» est vide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the host is empty.</source>
        <translation>le champ «&#xa0;Hôte&#xa0;» est vide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the port &quot;%1&quot; is not a number from 1 to 65535.</source>
        <extracomment>%1 is the port as typed in the form.</extracomment>
        <translation>le port «&#xa0;%1&#xa0;» n&apos;est pas un nombre compris entre 1 et 65535.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the alias is empty.</source>
        <translation>l&apos;alias est vide.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the alias &quot;%1&quot; contains &quot;%2&quot;, which ssh reads as a wildcard.</source>
        <extracomment>%1 is the alias (the user, &quot;-&quot; and the host), %2 the wildcard it holds: &quot;*&quot; or &quot;?&quot;.</extracomment>
        <translation>l&apos;alias «&#xa0;%1&#xa0;» contient «&#xa0;%2&#xa0;», que ssh interprète comme un caractère générique.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the alias &quot;%1&quot; begins with &quot;!&quot;, which ssh reads as a negation.</source>
        <extracomment>%1 is the alias: the user, &quot;-&quot; and the host.</extracomment>
        <translation>l&apos;alias «&#xa0;%1&#xa0;» commence par «&#xa0;!&#xa0;», que ssh interprète comme une négation.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the key path &quot;%1&quot; contains &quot;${&quot;, which ssh would expand as an environment variable.</source>
        <extracomment>%1 is the path of the private key.</extracomment>
        <translation>le chemin de la clé «&#xa0;%1&#xa0;» contient «&#xa0;${&#xa0;», que ssh interpréterait comme le début d&apos;une variable d&apos;environnement.</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>The host is %1 in the entry now, and would be %2.</source>
        <extracomment>%1 is the host the entry names now, %2 the host it would name.</extracomment>
        <translation>L&apos;hôte, actuellement %1 dans l&apos;entrée, deviendrait %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The user is %1 in the entry now, and would be %2.</source>
        <extracomment>%1 is the user the entry names now, %2 the user it would name.</extracomment>
        <translation>L&apos;utilisateur, actuellement %1 dans l&apos;entrée, deviendrait %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The port is %1 in the entry now, and would be %2.</source>
        <extracomment>%1 is the port the entry names now, %2 the port it would name.</extracomment>
        <translation>Le port, actuellement %1 dans l&apos;entrée, deviendrait %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The entry names the key %1 now, and would name none.</source>
        <extracomment>%1 is the path of the key that the entry names now.</extracomment>
        <translation>L&apos;entrée indique actuellement la clé %1 et n&apos;en indiquerait désormais plus aucune.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The entry names no key now, and would name %1.</source>
        <extracomment>%1 is the path of the key that the entry would name.</extracomment>
        <translation>L&apos;entrée n&apos;indique actuellement aucune clé et indiquerait désormais %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The entry names the key %1 now, and would name %2.</source>
        <extracomment>%1 is the path of the key that the entry names now, %2 the one it would name.</extracomment>
        <translation>L&apos;entrée indique actuellement la clé %1 et indiquerait désormais %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The entry goes through %1 now, and would reach the host directly.</source>
        <extracomment>%1 is the jump host (or hosts) that the entry goes through now.</extracomment>
        <translation>L&apos;entrée passe actuellement par %1 et atteindrait désormais l&apos;hôte directement.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The entry reaches the host directly now, and would go through %1.</source>
        <extracomment>%1 is the jump host (or hosts) that the entry would go through.</extracomment>
        <translation>L&apos;entrée atteint actuellement l&apos;hôte directement et passerait désormais par %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The entry goes through %1 now, and would go through %2.</source>
        <extracomment>%1 is the jump host (or hosts) that the entry goes through now, %2 the one it would go through.</extracomment>
        <translation>L&apos;entrée passe actuellement par %1 et passerait désormais par %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The entry checks the host&apos;s key under %1 now, and would check it under the host&apos;s own name.</source>
        <extracomment>%1 is the name (a HostKeyAlias) under which the entry has ssh check the host&apos;s key now.</extracomment>
        <translation>L&apos;entrée vérifie la clé de l&apos;hôte sous %1 maintenant, et la vérifierait sous le nom propre de l&apos;hôte.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The entry checks the host&apos;s key under the host&apos;s own name now, and would check it under %1.</source>
        <extracomment>%1 is the name (a HostKeyAlias) under which the entry would have ssh check the host&apos;s key.</extracomment>
        <translation>L&apos;entrée vérifie la clé de l&apos;hôte sous le nom propre de l&apos;hôte maintenant, et la vérifierait sous %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The entry checks the host&apos;s key under %1 now, and would check it under %2.</source>
        <extracomment>%1 is the name (a HostKeyAlias) under which the entry has ssh check the host&apos;s key now, %2 the one it would name.</extracomment>
        <translation>L&apos;entrée vérifie la clé de l&apos;hôte sous %1 maintenant, et la vérifierait sous %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The forwards are %1 in the entry now, and would be none.</source>
        <extracomment>%1 is the forwards that the entry&apos;s tunnel holds now, as typed in the Forwards field: &quot;-L 5432:localhost:5432 -D 1080&quot;.</extracomment>
        <translation>Les redirections de l&apos;entrée sont %1 maintenant, et il n&apos;y en aurait plus aucune.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The entry holds no forwards now, and would hold %1.</source>
        <extracomment>%1 is the forwards that the entry&apos;s tunnel would hold, as typed in the Forwards field.</extracomment>
        <translation>L&apos;entrée ne contient aucune redirection maintenant, et contiendrait %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The forwards are %1 in the entry now, and would be %2.</source>
        <extracomment>%1 is the forwards that the entry&apos;s tunnel holds now, %2 those it would hold, as typed in the Forwards field.</extracomment>
        <translation>Les redirections de l&apos;entrée sont %1 maintenant, et seraient %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 changed since the confirmation opened; Write Config again to see what it holds now.</source>
        <extracomment>%1 is the path of the entry file, which another program (an editor) changed, made or removed while the confirmation to replace it was open.</extracomment>
        <translation>%1 a changé depuis l&apos;ouverture de la confirmation&#xa0;; choisissez de nouveau «&#xa0;Écrire&#xa0;» pour voir ce que le fichier contient maintenant.</translation>
    </message>
</context>
<context>
    <name>HostForm</name>
    <message>
        <location filename="../src/core/entry/hostform.cpp" line="+28"/>
        <source>The jump host contains a control character, which no host name holds.</source>
        <translation>Le champ «&#xa0;Hôte de rebond&#xa0;» contient un caractère de contrôle, qui n&apos;a sa place dans aucun nom d&apos;hôte.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The jump host contains white space, which would split it in two.</source>
        <translation>Le champ «&#xa0;Hôte de rebond&#xa0;» contient un espace, qui le couperait en deux.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The jump host contains a quote or a backslash, which ssh would read as quoting.</source>
        <translation>Le champ «&#xa0;Hôte de rebond&#xa0;» contient un guillemet ou une barre oblique inverse, que ssh interpréterait comme une mise entre guillemets.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The jump host begins with &quot;-&quot;, which ssh would take for an option.</source>
        <translation>Le champ «&#xa0;Hôte de rebond&#xa0;» commence par «&#xa0;-&#xa0;», que ssh prendrait pour une option.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The jump host has an empty hop: a comma at its start or end, or two commas in a row.</source>
        <translation>Le champ «&#xa0;Hôte de rebond&#xa0;» contient un saut vide&#xa0;: une virgule au début ou à la fin, ou deux virgules à la suite.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The jump host contains &quot;%1&quot;, which ssh would not pass on as typed: it belongs in no host name.</source>
        <extracomment>%1 is the character, such as &quot;%&quot; or &quot;*&quot;.</extracomment>
        <translation>Le champ «&#xa0;Hôte de rebond&#xa0;» contient «&#xa0;%1&#xa0;», que ssh ne transmettrait pas tel quel&#xa0;: ce caractère n&apos;a sa place dans aucun nom d&apos;hôte.</translation>
    </message>
    <message>
        <location filename="../src/core/entry/destination.cpp" line="+36"/>
        <source>The user is empty.</source>
        <translation>Le champ «&#xa0;Utilisateur&#xa0;» est vide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user contains &quot;/&quot;, which would put its entry and key files outside their folders.</source>
        <translation>Le nom d&apos;utilisateur contient «&#xa0;/&#xa0;», ce qui placerait ses fichiers d&apos;entrée et de clé hors de leurs dossiers.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user begins with &quot;-&quot;, which a tool would take for an option.</source>
        <translation>Le nom d&apos;utilisateur commence par «&#xa0;-&#xa0;», qu&apos;un outil prendrait pour une option.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The host is empty.</source>
        <translation>Le champ «&#xa0;Hôte&#xa0;» est vide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The host contains &quot;/&quot;, which would put its entry and key files outside their folders.</source>
        <translation>Le champ «&#xa0;Hôte&#xa0;» contient «&#xa0;/&#xa0;», ce qui placerait ses fichiers d&apos;entrée et de clé hors de leurs dossiers.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The host begins with &quot;-&quot;, which a tool would take for an option.</source>
        <translation>Le champ «&#xa0;Hôte&#xa0;» commence par «&#xa0;-&#xa0;», qu&apos;un outil prendrait pour une option.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The port is empty.</source>
        <translation>Le champ «&#xa0;Port&#xa0;» est vide.</translation>
    </message>
</context>
<context>
    <name>HostKeyCheck</name>
    <message numerus="yes">
        <location filename="../src/core/hostkeys/hostkeycheck.cpp" line="+135"/>
        <source>ssh-keygen gave no answer within %n second(s).</source>
        <extracomment>Part of a sentence: &quot;Not saved: ssh-keygen gave no answer within 20 seconds.&quot;</extracomment>
        <translation>
            <numerusform>ssh-keygen n&apos;a pas répondu dans un délai de %n seconde.</numerusform>
            <numerusform>ssh-keygen n&apos;a pas répondu dans un délai de %n secondes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The host gave no answer within %n second(s).</source>
        <translation>
            <numerusform>L&apos;hôte n&apos;a pas répondu dans un délai de %n seconde.</numerusform>
            <numerusform>L&apos;hôte n&apos;a pas répondu dans un délai de %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1 ended unexpectedly.</source>
        <extracomment>%1 is a program, ssh or ssh-keygen; a sentence of its own, where a check fails.</extracomment>
        <translation>%1 s&apos;est arrêté de façon inattendue.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ended unexpectedly.</source>
        <comment>after a colon</comment>
        <extracomment>%1 is a program, ssh or ssh-keygen; part of a sentence, after &quot;Not saved: &quot;.</extracomment>
        <translation>%1 s&apos;est arrêté de façon inattendue.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 could not be started.</source>
        <extracomment>%1 is a program, ssh or ssh-keygen; a sentence of its own, where a check fails.</extracomment>
        <translation>%1 n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be started.</source>
        <comment>after a colon</comment>
        <extracomment>%1 is a program, ssh or ssh-keygen; part of a sentence, after &quot;Not saved: &quot;.</extracomment>
        <translation>%1 n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This host&apos;s key is kept under the name %1, which a known-hosts line cannot hold; Trust is not offered.</source>
        <extracomment>%1 is the name under which ssh keeps the host&apos;s key (its HostKeyAlias), as the configuration gives it.</extracomment>
        <translation>La clé de cet hôte est conservée sous le nom %1, qu&apos;aucune ligne de known_hosts ne peut contenir&#xa0;; la confiance n&apos;est pas proposée.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Kestrune cannot tell the known-hosts files %1 apart, since a path holds a space; Trust is not offered.</source>
        <extracomment>%1 is the list of known-hosts files as ssh prints it, paths with spaces in them among them.</extracomment>
        <translation>Kestrune ne peut pas distinguer les fichiers known_hosts %1, car un chemin contient une espace&#xa0;; la confiance n&apos;est pas proposée.</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>No temporary folder could be made: %1.</source>
        <extracomment>%1 is why, as the system says it; a sentence of its own, where a check fails.</extracomment>
        <translation>Aucun dossier temporaire n&apos;a pu être créé&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+158"/>
        <source>ssh ended without a message.</source>
        <translation>ssh s&apos;est terminé sans message.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>No temporary folder could be made: %1.</source>
        <comment>after a colon</comment>
        <extracomment>%1 is why, as the system says it; part of a sentence, after &quot;Not saved: &quot;.</extracomment>
        <translation>aucun dossier temporaire n&apos;a pu être créé&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the key is not one the host offered in the last check.</source>
        <extracomment>Part of a sentence: &quot;Not saved: the key is not one the host offered in the last check.&quot;</extracomment>
        <translation>la clé ne fait pas partie de celles que l&apos;hôte a proposées lors de la dernière vérification.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the known keys could not be read.</source>
        <extracomment>Part of a sentence: &quot;Not removed: the known keys could not be read.&quot;</extracomment>
        <translation>les clés connues n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <location filename="../src/core/hostkeys/knownhosts.cpp" line="+7"/>
        <source>%1 changed meanwhile; check the host again.</source>
        <extracomment>Part of a sentence: &quot;Not saved: PATH changed meanwhile; check the host again.&quot;</extracomment>
        <translation>%1 a changé entre-temps&#xa0;; vérifiez de nouveau l&apos;hôte.</translation>
    </message>
</context>
<context>
    <name>HostKeyDialog</name>
    <message>
        <location filename="../ui/host_key-dialog.ui" line="+14"/>
        <source>Kestrune: Host Key</source>
        <translation>Kestrune&#xa0;: clé d&apos;hôte</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>&amp;Fingerprint you verified, from the host&apos;s console or its administrator:</source>
        <translation>&amp;Empreinte que vous avez vérifiée, depuis la console de l&apos;hôte ou auprès de son administrateur&#xa0;:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>SHA256:… or the public key line</source>
        <translation>SHA256:… ou la ligne de la clé publique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On the host: ssh-keygen -lf /etc/ssh/ssh_host_ed25519_key.pub prints the fingerprint of its Ed25519 key</source>
        <translation>Sur l&apos;hôte, ssh-keygen -lf /etc/ssh/ssh_host_ed25519_key.pub affiche l&apos;empreinte de sa clé Ed25519</translation>
    </message>
    <message>
        <location filename="../src/gui/hostkeydialog.cpp" line="+22"/>
        <source>&amp;Trust This Key</source>
        <translation>Faire &amp;confiance à cette clé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Host key saved for %1 in %2.</source>
        <translation>Clé d&apos;hôte de %1 enregistrée dans %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host key saved for %1 in %2; the earlier file is %3.</source>
        <extracomment>%1 is the name under which ssh keeps the host&apos;s key, &quot;[gateway]:922&quot;; %2 the known-hosts file, %3 the copy of it as it was before.</extracomment>
        <translation>Clé d&apos;hôte de %1 enregistrée dans %2&#xa0;; l&apos;ancien fichier a été conservé sous %3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not saved: %1</source>
        <extracomment>&quot;Not saved&quot; qualifies the host key; %1 is why, as the rest of the sentence.</extracomment>
        <translation>Clé d&apos;hôte non enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Asking the host for its key…</source>
        <translation>Récupération de la clé de l&apos;hôte…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>ssh knows this host&apos;s key as %1, but keeps it in no file of yours: your configuration says UserKnownHostsFile none.</source>
        <extracomment>%1 is the name under which ssh keeps the host&apos;s key, &quot;[gateway]:922&quot;; keep &quot;UserKnownHostsFile none&quot;.</extracomment>
        <translation>ssh connaît la clé de cet hôte sous le nom %1, mais ne la conserve dans aucun de vos fichiers&#xa0;: votre configuration indique UserKnownHostsFile none.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ssh keeps this host&apos;s key as %1 in %2.</source>
        <extracomment>%1 is the name under which ssh keeps the host&apos;s key, &quot;[gateway]:922&quot;; %2 the known-hosts file.</extracomment>
        <translation>ssh conserve la clé de cet hôte sous le nom %1 dans %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 in %2, line %3, also trusts %4 %5 for this host; Kestrune does not change pattern lines.</source>
        <extracomment>A known key on a line whose names are patterns: %1 those names, &quot;[10.0.0.2]:*&quot;; %2 the file, %3 the line&apos;s number, %4 the key&apos;s type, %5 its fingerprint.</extracomment>
        <translation>%1 dans %2, ligne %3, fait aussi confiance à %4 %5 pour cet hôte&#xa0;; Kestrune ne modifie pas les lignes à motif.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 %2, in %3, which Kestrune does not change</source>
        <extracomment>A known key: %1 its type, %2 its fingerprint, %3 the file that holds it, which Kestrune does not change.</extracomment>
        <translation>%1 %2, dans le fichier %3, que Kestrune ne modifie pas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, on a line that also serves %3, which keep it</source>
        <extracomment>A known key whose line serves other hosts too: %1 its type, %2 its fingerprint, %3 those other names, &quot;gw.example, [10.0.0.2]:2523&quot;, which keep the key after Trust.</extracomment>
        <translation>%1 %2, sur une ligne qui sert aussi à %3, qui la conservent</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 %2, marked revoked</source>
        <extracomment>A known key marked @revoked: %1 its type, %2 its fingerprint.</extracomment>
        <translation>%1 %2, marquée comme révoquée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, marked revoked in %3, which Kestrune does not change</source>
        <extracomment>A known key marked @revoked: %1 its type, %2 its fingerprint, %3 the file that holds it, which Kestrune does not change.</extracomment>
        <translation>%1 %2, marquée comme révoquée, dans le fichier %3, que Kestrune ne modifie pas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %2, a certificate authority for the host</source>
        <extracomment>A known key marked @cert-authority: %1 its type, %2 its fingerprint.</extracomment>
        <translation>%1 %2, autorité de certification de l&apos;hôte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, a certificate authority for the host in %3, which Kestrune does not change</source>
        <extracomment>A known key marked @cert-authority: %1 its type, %2 its fingerprint, %3 the file that holds it, which Kestrune does not change.</extracomment>
        <translation>%1 %2, autorité de certification de l&apos;hôte, dans le fichier %3, que Kestrune ne modifie pas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No key is known for %1.</source>
        <extracomment>%1 is the name under which ssh keeps the host&apos;s key, &quot;[gateway]:922&quot;.</extracomment>
        <translation>Aucune clé n&apos;est connue pour %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Known keys:</source>
        <extracomment>Followed by the known keys, one a line: type and fingerprint.</extracomment>
        <translation>Clés connues&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The host offers:</source>
        <extracomment>Followed by the keys the host offers now, one a line: type and fingerprint.</extracomment>
        <translation>L&apos;hôte propose&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The host offers the key that you trust.</source>
        <translation>L&apos;hôte propose la clé à laquelle vous faites confiance.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No key of this host is known yet: check the offered fingerprint another way, then paste it below to trust it.</source>
        <translation>Aucune clé de cet hôte n&apos;est encore connue&#xa0;: vérifiez l&apos;empreinte proposée par un autre moyen, puis collez-la ci-dessous pour lui faire confiance.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The host&apos;s key differs from the one you trust. This happens when the host was rebuilt, and also when someone is in between: check the new fingerprint another way before you trust it.</source>
        <translation>La clé de l&apos;hôte diffère de celle à laquelle vous faites confiance. Cela arrive quand l&apos;hôte a été réinstallé, mais aussi quand quelqu&apos;un s&apos;est interposé&#xa0;: vérifiez la nouvelle empreinte par un autre moyen avant de lui faire confiance.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+57"/>
        <source>The key the host offers is marked revoked: it is never trusted.</source>
        <translation>La clé que propose l&apos;hôte est marquée comme révoquée&#xa0;: elle n&apos;est jamais acceptée.</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>The host could not be reached. ssh says: %1</source>
        <extracomment>%1 is ssh&apos;s own message, one line or more.</extracomment>
        <translation>L&apos;hôte n&apos;a pas pu être joint. ssh indique&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The host&apos;s certificate is signed by the authority you trust: %1. No key needs to be trusted.</source>
        <extracomment>%1 is the fingerprint of the certificate authority, &quot;SHA256:…&quot;.</extracomment>
        <translation>Le certificat de l&apos;hôte est signé par l&apos;autorité à laquelle vous faites confiance&#xa0;: %1. Aucune clé n&apos;a besoin d&apos;être approuvée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A jump host&apos;s own key is not one you trust, so the host was not asked: verify the jump host first. ssh says: %1</source>
        <extracomment>%1 is ssh&apos;s own message, one line or more, which names the jump host.</extracomment>
        <translation>Vous ne faites pas confiance à la clé d&apos;un hôte de rebond, l&apos;hôte n&apos;a donc pas été interrogé&#xa0;: vérifiez d&apos;abord l&apos;hôte de rebond. ssh indique&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The host was not asked. ssh says: %1</source>
        <extracomment>%1 is ssh&apos;s own message, one line or more.</extracomment>
        <translation>L&apos;hôte n&apos;a pas été interrogé. ssh indique&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No key can be trusted here now: the lines above say why.</source>
        <translation>Aucune clé ne peut être acceptée ici pour l&apos;instant&#xa0;: les lignes ci-dessus en donnent la raison.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This names the key that the host offers.</source>
        <translation>C&apos;est la clé que propose l&apos;hôte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This names another key than the one the host offers: do not trust it.</source>
        <translation>C&apos;est une autre clé que celle que propose l&apos;hôte&#xa0;: ne lui faites pas confiance.</translation>
    </message>
</context>
<context>
    <name>IncludeConfigDialog</name>
    <message>
        <location filename="../ui/include_config-dialog.ui" line="+14"/>
        <source>Kestrune: Host Entry Not Reached</source>
        <translation>Kestrune&#xa0;: entrée d&apos;hôte non utilisée</translation>
    </message>
</context>
<context>
    <name>IncludeDialog</name>
    <message>
        <location filename="../src/gui/includedialog.cpp" line="+73"/>
        <source>ssh does not read %1: %2 does not exist.</source>
        <extracomment>%1 is the entry&apos;s path, %2 the path of the user&apos;s ssh configuration.</extracomment>
        <translation>ssh ne lit pas %1&#xa0;: %2 n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ssh does not read %1: the line &quot;Include config.d/*&quot; in %2 comes after a Host or Match line, so it belongs to that block and applies only where the block does.</source>
        <extracomment>%1 is the entry&apos;s path, %2 the path of the user&apos;s ssh configuration.</extracomment>
        <translation>ssh ne lit pas %1&#xa0;: la ligne «&#xa0;Include config.d/*&#xa0;» de %2 vient après une ligne Host ou Match&#xa0;; elle appartient donc à ce bloc et ne s&apos;applique que là où il s&apos;applique.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ssh does not read %1: %2 has no line &quot;Include config.d/*&quot; before its first Host or Match line.</source>
        <extracomment>%1 is the entry&apos;s path, %2 the path of the user&apos;s ssh configuration.</extracomment>
        <translation>ssh ne lit pas %1&#xa0;: %2 n&apos;a pas de ligne «&#xa0;Include config.d/*&#xa0;» avant sa première ligne Host ou Match.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ssh reads %1, but earlier lines of its configuration set other values first.</source>
        <extracomment>%1 is the entry&apos;s path.</extracomment>
        <translation>ssh lit %1, mais des valeurs définies plus haut dans sa configuration l&apos;emportent.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ssh reads the configuration in %1, the account&apos;s home, not in %2, where the entry was written.</source>
        <extracomment>%1 is the account&apos;s home in the password database, %2 the home the entry was written in.</extracomment>
        <translation>ssh lit la configuration dans %1, le dossier personnel du compte, et non dans %2, où l&apos;entrée a été écrite.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ssh reports an error in its configuration, which stops every ssh command: %1</source>
        <extracomment>%1 is ssh&apos;s own message.</extracomment>
        <translation>ssh signale dans sa configuration une erreur qui fait échouer toute commande ssh&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The entry does not lead where the form does: &quot;ssh %1&quot; goes to %2, port %3; &quot;ssh %4&quot; goes to %5, port %6.</source>
        <extracomment>%1 is the alias, %2 and %3 the host and port ssh takes it to; %4 is the host of the form, %5 and %6 the host and port ssh takes that one to, through the user&apos;s own configuration.</extracomment>
        <translation>L&apos;entrée ne mène pas là où mène le formulaire&#xa0;: «&#xa0;ssh %1&#xa0;» va vers %2, port %3&#xa0;; «&#xa0;ssh %4&#xa0;» va vers %5, port %6.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>They differ in %1 too.</source>
        <extracomment>Follows the sentence above; %1 is the list of ssh_config keywords that differ, &quot;proxycommand&quot;.</extracomment>
        <translation>Ils diffèrent aussi par %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;ssh %1&quot; reaches the entry&apos;s tunnel, but other lines of your configuration clear its forwards: ssh opens none; the tunnel&apos;s block holds %2.</source>
        <extracomment>%1 is the alias of the entry&apos;s tunnel, %2 the forwards its block holds, as ssh -G prints them: &quot;localforward 5432 [localhost]:5432, dynamicforward 1080&quot;.</extracomment>
        <translation>«&#xa0;ssh %1&#xa0;» atteint le tunnel de l&apos;entrée, mais d&apos;autres lignes de votre configuration effacent ses redirections&#xa0;: ssh n&apos;en ouvre aucune&#xa0;; le bloc du tunnel contient %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;ssh %1&quot; reaches the entry&apos;s tunnel, but other lines of your configuration change its forwards: ssh opens %2; the tunnel&apos;s block holds %3.</source>
        <extracomment>%1 is the alias of the entry&apos;s tunnel, %2 the forwards ssh opens for it, %3 those its block holds, each list as ssh -G prints it: &quot;localforward 5432 [localhost]:5432, dynamicforward 1080&quot;.</extracomment>
        <translation>«&#xa0;ssh %1&#xa0;» atteint le tunnel de l&apos;entrée, mais d&apos;autres lignes de votre configuration changent ses redirections&#xa0;: ssh ouvre %2&#xa0;; le bloc du tunnel contient %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ssh reads &quot;%1&quot; as a user and a host, so &quot;ssh %1&quot; never reaches the entry. It is saved, for use through another name.</source>
        <extracomment>%1 is the alias, which holds &quot;@&quot;.</extracomment>
        <translation>ssh lit «&#xa0;%1&#xa0;» comme un utilisateur et un hôte&#xa0;: «&#xa0;ssh %1&#xa0;» n&apos;utilise donc jamais l&apos;entrée. Elle est enregistrée et peut servir sous un autre alias.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ssh refuses &quot;%1&quot; as a destination: %2. The entry is saved, but &quot;ssh %1&quot; cannot reach it.</source>
        <extracomment>%1 is the alias, %2 ssh&apos;s own message.</extracomment>
        <translation>ssh refuse «&#xa0;%1&#xa0;» comme destination&#xa0;: %2. L&apos;entrée est enregistrée, mais «&#xa0;ssh %1&#xa0;» ne peut pas l&apos;utiliser.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;ssh %1&quot; would reach %2 as %3 on port %4.</source>
        <extracomment>%1 is the alias, %2 the host, %3 the user and %4 the port that ssh would use.</extracomment>
        <translation>«&#xa0;ssh %1&#xa0;» se connecterait à %2 en tant que %3 sur le port %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;ssh %1&quot; would reach %2 as %3 on port %4, through %5.</source>
        <extracomment>%1 is the alias, %2 the host, %3 the user and %4 the port that ssh would use, %5 the jump host (or hosts) it would go through.</extracomment>
        <translation>«&#xa0;ssh %1&#xa0;» se connecterait à %2 en tant que %3 sur le port %4, via %5.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Add the Line</source>
        <translation>&amp;Ajouter la ligne</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Not Now</source>
        <extracomment>The button that closes the dialog without adding the line.</extracomment>
        <translation>&amp;Pas maintenant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>IncludeLine</name>
    <message>
        <location filename="../src/core/entry/includeline.cpp" line="+73"/>
        <source>%1 is not a regular file.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is the path of ~/.ssh/config.</extracomment>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot read %1: %2.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot write %1: %2.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossible d&apos;écrire %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>Kestrune</name>
    <message>
        <location filename="../ui/kestrune.ui" line="+22"/>
        <source>&amp;User:</source>
        <translation>&amp;Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>remote user name</source>
        <translation>nom d&apos;utilisateur distant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The user name on the remote host</source>
        <translation>Le nom d&apos;utilisateur sur l&apos;hôte distant</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Host:</source>
        <translation>&amp;Hôte&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>host name or address</source>
        <translation>nom d&apos;hôte ou adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The remote host: a name or an address</source>
        <translation>L&apos;hôte distant&#xa0;: un nom ou une adresse</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>port number</source>
        <translation>numéro de port</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The SSH port of the remote host</source>
        <translation>Le port SSH de l&apos;hôte distant</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Forwards:</source>
        <translation>Redirecti&amp;ons&#xa0;:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Optional: port forwards as ssh takes them after -L, -R and -D, several separated by spaces. Write Config keeps them in a tunnel of the entry&apos;s own, USER-HOST-tunnel, which Open Tunnel opens; sessions through the entry open none</source>
        <translation>Facultatif&#xa0;: des redirections de ports telles que ssh les prend après -L, -R et -D, séparées par des espaces. «&#xa0;Écrire&#xa0;» les garde dans un tunnel propre à l&apos;entrée, UTILISATEUR-HÔTE-tunnel, qu&apos;ouvre «&#xa0;Ouvrir le tunnel&#xa0;»&#xa0;; les sessions passant par l&apos;entrée n&apos;en ouvrent aucune</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Name the key in the &amp;entry</source>
        <translation>Indiquer la clé dans l&apos;&amp;entrée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When ticked, Write Config adds IdentityFile ~/.ssh/USER-HOST to the entry, if that key exists</source>
        <translation>Si la case est cochée, «&#xa0;Écrire&#xa0;» ajoute IdentityFile ~/.ssh/UTILISATEUR-HÔTE à l&apos;entrée, à condition que cette clé existe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Connect</source>
        <translation>Se &amp;connecter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens a terminal window running: ssh -p PORT USER@HOST, as you would type it; where your agent holds many keys, Test Config logs in with the host&apos;s own key instead</source>
        <translation>Ouvre une fenêtre de terminal qui exécute&#xa0;: ssh -p PORT UTILISATEUR@HÔTE, tel que vous le saisiriez&#xa0;; si votre agent détient de nombreuses clés, «&#xa0;Tester&#xa0;» se connecte plutôt avec la clé propre à l&apos;hôte</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Open Tu&amp;nnel</source>
        <translation>Ouvrir &amp;le tunnel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens a terminal window running: ssh USER-HOST-tunnel, which opens the forwards that Write Config saved with the entry, with its key and jump host; closing the window closes the tunnel</source>
        <translation>Ouvre une fenêtre de terminal qui exécute&#xa0;: ssh UTILISATEUR-HÔTE-tunnel, qui ouvre les redirections que «&#xa0;Écrire&#xa0;» a enregistrées avec l&apos;entrée, avec sa clé et son hôte de rebond&#xa0;; fermer la fenêtre ferme le tunnel</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Opens a terminal window running: ssh-keygen -t TYPE -C THIS-MACHINE -f ~/.ssh/USER-HOST, with -b 4096 for RSA</source>
        <translation>Ouvre une fenêtre de terminal qui exécute&#xa0;: ssh-keygen -t TYPE -C CETTE-MACHINE -f ~/.ssh/UTILISATEUR-HÔTE, avec -b 4096 pour RSA</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Opens a terminal window running: ssh-copy-id -i ~/.ssh/USER-HOST -o PreferredAuthentications=keyboard-interactive,password,gssapi-with-mic,hostbased,publickey -p PORT USER@HOST; the password is asked first, so that the keys in your agent cannot use up the host&apos;s tries</source>
        <translation>Ouvre une fenêtre de terminal qui exécute&#xa0;: ssh-copy-id -i ~/.ssh/UTILISATEUR-HÔTE -o PreferredAuthentications=keyboard-interactive,password,gssapi-with-mic,hostbased,publickey -p PORT UTILISATEUR@HÔTE&#xa0;; le mot de passe est demandé en premier, afin que les clés de votre agent n&apos;épuisent pas les tentatives que l&apos;hôte accorde</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Opens a terminal window running: ssh -v -p PORT -o IdentitiesOnly=yes -o PreferredAuthentications=publickey -i ~/.ssh/USER-HOST USER@HOST, which logs in with this key or not at all</source>
        <translation>Ouvre une fenêtre de terminal qui exécute&#xa0;: ssh -v -p PORT -o IdentitiesOnly=yes -o PreferredAuthentications=publickey -i ~/.ssh/UTILISATEUR-HÔTE UTILISATEUR@HÔTE, qui se connecte avec cette clé ou pas du tout</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Opens a terminal window running: ssh USER-HOST, for the entry of the form, which logs in with the host&apos;s own key however many keys your agent holds</source>
        <translation>Ouvre une fenêtre de terminal qui exécute&#xa0;: ssh UTILISATEUR-HÔTE, pour l&apos;entrée du formulaire, qui se connecte avec la clé propre à l&apos;hôte, quel que soit le nombre de clés de votre agent</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Remove Conf&amp;ig</source>
        <translation>E&amp;nlever</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>Connections &amp;Menu</source>
        <translation>&amp;Menu des connexions</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>&amp;Jump host:</source>
        <translation>Hôte de re&amp;bond&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Optional: the host that every action goes through to reach the remote host, as ssh -J takes it: a host, USER@HOST:PORT, an alias of your ~/.ssh/config, or several separated by commas</source>
        <translation>Facultatif&#xa0;: l&apos;hôte par lequel chaque action passe pour atteindre l&apos;hôte distant, tel que ssh -J l&apos;accepte&#xa0;: un hôte, UTILISATEUR@HÔTE:PORT, un alias de votre ~/.ssh/config, ou plusieurs séparés par des virgules</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Opens a terminal window running your script ~/bin/kestrune-menu.sh</source>
        <translation>Ouvre une fenêtre de terminal qui exécute votre script ~/bin/kestrune-menu.sh</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Key pair for this host</source>
        <translation>Paire de clés pour cet hôte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Key t&amp;ype:</source>
        <translation>T&amp;ype de clé&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The type of key pair that Generate Key makes</source>
        <translation>Le type de paire de clés que crée «&#xa0;Générer la clé&#xa0;»</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Ve&amp;rify Host Key</source>
        <translation>Vér&amp;ifier la clé d&apos;hôte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the key that ssh knows for this host and the key the host offers now, and trusts a new key only when you paste its fingerprint, verified another way</source>
        <translation>Affiche la clé que ssh connaît pour cet hôte et celle que l&apos;hôte propose maintenant, et ne fait confiance à une nouvelle clé que si vous collez son empreinte, vérifiée par un autre moyen</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>&amp;Generate Key</source>
        <translation>&amp;Générer la clé</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Send Key</source>
        <translation>En&amp;voyer la clé</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Test Keys</source>
        <translation>&amp;Tester les clés</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Host entry ~/.ssh/config.d/USER-HOST</source>
        <translation>Entrée d&apos;hôte ~/.ssh/config.d/UTILISATEUR-HÔTE</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Write Config</source>
        <translation>Éc&amp;rire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writes the entry ~/.ssh/config.d/USER-HOST, so that &quot;ssh USER-HOST&quot; reaches this host; asks before replacing an existing entry</source>
        <translation>Écrit l&apos;entrée ~/.ssh/config.d/UTILISATEUR-HÔTE pour que «&#xa0;ssh UTILISATEUR-HÔTE&#xa0;» atteigne cet hôte&#xa0;; demande confirmation avant de remplacer une entrée existante</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Test C&amp;onfig</source>
        <translation>Te&amp;ster</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;View Config</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens a terminal window running: cat ~/.ssh/config.d/USER-HOST, for the entry of the form</source>
        <translation>Ouvre une fenêtre de terminal qui exécute&#xa0;: cat ~/.ssh/config.d/UTILISATEUR-HÔTE, pour l&apos;entrée du formulaire</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>E&amp;dit Config</source>
        <translation>Mo&amp;difier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens the entry of the form, ~/.ssh/config.d/USER-HOST, in gedit</source>
        <translation>Ouvre l&apos;entrée du formulaire, ~/.ssh/config.d/UTILISATEUR-HÔTE, dans gedit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Moves the entry of the form, and on request its key pair and the host&apos;s known keys, to the Trash</source>
        <translation>Met à la corbeille l&apos;entrée du formulaire et, sur demande, sa paire de clés et les clés connues de l&apos;hôte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lets you start more sessions and actions while the terminals and the editor that Kestrune opened stay open.</source>
        <translation>Permet de lancer d&apos;autres sessions et actions tant que les terminaux et l&apos;éditeur lancés par Kestrune sont ouverts.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Keep the form usable while terminals are open</source>
        <translation>Garder le &amp;formulaire utilisable quand des terminaux sont ouverts</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Fill in user, host and port, then pick an action.</source>
        <translation>Indiquez l&apos;utilisateur, l&apos;hôte et le port, puis choisissez une action.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;About</source>
        <translation>À propos de &amp;Kestrune</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows what Kestrune is and its version</source>
        <translation>Affiche la description et la version de Kestrune</translation>
    </message>
    <message>
        <location filename="../src/gui/hostentryactions.cpp" line="+25"/>
        <source>Not saved: %1</source>
        <extracomment>&quot;Not saved&quot; qualifies the host entry, which was not saved; %1 is why, as the rest of the sentence: &quot;the host contains a line break.&quot; or &quot;cannot write PATH: REASON.&quot;</extracomment>
        <translation>Entrée non enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Not saved: %1 exists, and the confirmation to replace it cannot be shown.</source>
        <extracomment>&quot;Not saved&quot; qualifies the host entry; %1 is the path of the entry file that exists.</extracomment>
        <translation>Entrée non enregistrée&#xa0;: %1 existe déjà, mais la demande de confirmation du remplacement ne peut pas être affichée.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Saved to %1</source>
        <extracomment>%1 is the path of the entry file written.</extracomment>
        <translation>Entrée enregistrée dans %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved to %1; %2</source>
        <extracomment>%1 is the path of the entry file written, %2 the sentence that says where the host typed leads: &quot;db01 is 10.73.3.2 in your ssh configuration.&quot;</extracomment>
        <translation>Entrée enregistrée dans %1&#xa0;; %2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Not changed: %1</source>
        <extracomment>&quot;Not changed&quot; qualifies the file ~/.ssh/config, which was not changed; %1 is why, as the rest of the sentence: &quot;cannot write PATH: REASON.&quot;</extracomment>
        <translation>Fichier non modifié&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Added &quot;Include config.d/*&quot; to %1: &quot;ssh %2&quot; now reaches the entry.</source>
        <extracomment>%1 is the file changed, %2 the alias.</extracomment>
        <translation>Ligne «&#xa0;Include config.d/*&#xa0;» ajoutée à %1&#xa0;: «&#xa0;ssh %2&#xa0;» utilise désormais l&apos;entrée.</translation>
    </message>
    <message>
        <location filename="../src/gui/maindialog.cpp" line="+226"/>
        <source>kestrune: the form %1 lacks the widgets %2</source>
        <extracomment>A message on standard error; %1 is the form&apos;s path, %2 a list of widget names.</extracomment>
        <translation>kestrune&#xa0;: il manque au formulaire %1 les éléments suivants&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>kestrune: cannot save the settings in %1</source>
        <translation>kestrune&#xa0;: impossible d&apos;enregistrer les réglages dans %1</translation>
    </message>
    <message numerus="yes">
        <location line="+25"/>
        <source>The list of saved hosts opened with %n host(s); Down goes to the first.</source>
        <extracomment>Said when the list of saved hosts opens under the host field as the user types there.</extracomment>
        <translation>
            <numerusform>Liste des hôtes enregistrés ouverte&#xa0;: %n hôte. Appuyez sur Flèche bas pour y accéder.</numerusform>
            <numerusform>Liste des hôtes enregistrés ouverte&#xa0;: %n hôtes. Appuyez sur Flèche bas pour atteindre le premier.</numerusform>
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
        <translation>Choisissez RSA pour les hôtes et les politiques qui n&apos;acceptent aucun autre type de clé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ed25519</source>
        <translation>Ed25519</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Ed25519, small and fast, for any host with OpenSSH 6.5 or later.</source>
        <translation>Choisissez Ed25519, compact et rapide, pour tout hôte doté d&apos;OpenSSH 6.5 ou ultérieur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ed25519 on a security key (FIDO2)</source>
        <extracomment>FIDO2 is the standard of hardware security keys; keep the name.</extracomment>
        <translation>Ed25519 sur une clé de sécurité (FIDO2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose this when you have a FIDO2 security key: each login then needs the key plugged in and touched.</source>
        <translation>Choisissez ce type si vous avez une clé de sécurité FIDO2&#xa0;: chaque connexion exige alors qu&apos;elle soit branchée et que vous la touchiez.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 is chosen: Generate Key makes a key pair of this type.</source>
        <extracomment>Read by a screen reader for the key type list; %1 is the type chosen, &quot;Ed25519&quot;.</extracomment>
        <translation>%1 est choisi&#xa0;: «&#xa0;Générer la clé&#xa0;» crée une paire de clés de ce type.</translation>
    </message>
    <message numerus="yes">
        <location line="+190"/>
        <source>The list of saved hosts shows %n host(s); Down goes to the first.</source>
        <translation>
            <numerusform>La liste des hôtes enregistrés affiche %n hôte&#xa0;; Flèche bas mène au premier.</numerusform>
            <numerusform>La liste des hôtes enregistrés affiche %n hôtes&#xa0;; Flèche bas mène au premier.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No saved host begins with %1; the list is closed.</source>
        <extracomment>The status line once typing closed the list of saved hosts; %1 is the text in the host field.</extracomment>
        <translation>Aucun hôte enregistré ne commence par %1&#xa0;; la liste est fermée.</translation>
    </message>
    <message>
        <location filename="../src/gui/terminalactions.cpp" line="+47"/>
        <source>Every window that Kestrune opened is closed now.</source>
        <translation>Toutes les fenêtres ouvertes par Kestrune sont maintenant fermées.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>kestrune: the notice form has no button %1</source>
        <extracomment>A message on standard error; %1 is the object name of the widget the form lacks.</extracomment>
        <translation>kestrune&#xa0;: le formulaire d&apos;avertissement n&apos;a pas de bouton %1</translation>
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
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location filename="../src/gui/terminalactions.cpp" line="-31"/>
        <source>Open: %1.</source>
        <extracomment>The windows that the program opened and that are still open, in the order they opened: terminals by their titles, the editor by the file it holds; %1 is their list, &quot;SSH: alice@gateway, SSH: bob@db1&quot;.</extracomment>
        <translation>Fenêtres ouvertes&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>KnownHosts</name>
    <message>
        <location filename="../src/core/hostkeys/knownhosts.cpp" line="-148"/>
        <source>This paste names more than one key: paste one fingerprint.</source>
        <translation>Le texte collé désigne plus d&apos;une clé&#xa0;: collez une seule empreinte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This paste is a known-hosts line with a marker, such as @revoked, which names no key to trust: paste one fingerprint.</source>
        <translation>Le texte collé est une ligne de known_hosts avec un marqueur, comme @revoked, qui ne désigne aucune clé de confiance&#xa0;: collez une seule empreinte.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>This public key line has no key after its type.</source>
        <translation>Cette ligne de clé publique ne contient aucune clé après son type.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This public key line is cut short or damaged: ssh-keygen would read no key in it.</source>
        <translation>Cette ligne de clé publique est tronquée ou abîmée&#xa0;: ssh-keygen n&apos;y lirait aucune clé.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This line has options or names before the key type: paste one fingerprint, or the public key line alone.</source>
        <translation>Cette ligne contient des options ou des noms avant le type de clé&#xa0;: collez une seule empreinte, ou la ligne de clé publique seule.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is neither a SHA256 fingerprint nor a public key line.</source>
        <translation>Ce n&apos;est ni une empreinte SHA256 ni une ligne de clé publique.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>%1 is not a regular file.</source>
        <extracomment>Part of a sentence: &quot;Not saved: PATH is not a regular file.&quot;</extracomment>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is read-only (mode %2).</source>
        <extracomment>Part of a sentence: &quot;Not saved: PATH is read-only (mode 0400).&quot;; %2 is the file&apos;s mode in octal.</extracomment>
        <translation>%1 est en lecture seule (mode %2).</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <location filename="../src/gui/launcher.cpp" line="+83"/>
        <source>Waiting for the terminal window &quot;%1&quot; to close.</source>
        <extracomment>Shown while the program waits for a terminal window that it opened; %1 is the window&apos;s title.</extracomment>
        <translation>En attente de la fermeture de la fenêtre de terminal «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Waiting for the editor window of %1 to close.</source>
        <extracomment>Shown while the program waits for the editor that it opened; %1 is the path of the file in it.</extracomment>
        <translation>En attente de la fermeture de l&apos;éditeur où %1 est ouvert.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>kestrune: cannot start %1: %2</source>
        <extracomment>A message on standard error; %1 is a program&apos;s name, %2 the reason.</extracomment>
        <translation>kestrune&#xa0;: impossible de lancer %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../data/translatedata.cpp" line="-25"/>
        <source>SSH Access Manager</source>
        <translation>Gestionnaire d&apos;accès SSH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open SSH sessions, create and install per-host keys, and write per-host SSH client entries</source>
        <translation>Ouvrir des sessions SSH, créer et installer des clés par hôte et écrire des entrées de client SSH par hôte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ssh;openssh;key;terminal;remote;config;</source>
        <extracomment>Search words for the application menu, each followed by &quot;;&quot;.</extracomment>
        <translation>ssh;openssh;clé;clef;serveur;hôte;terminal;distant;configuration;</translation>
    </message>
</context>
<context>
    <name>OverwriteConfigDialog</name>
    <message>
        <location filename="../ui/overwrite_config-dialog.ui" line="+14"/>
        <source>Kestrune: Replace Host Entry?</source>
        <translation>Kestrune&#xa0;: remplacer l&apos;entrée d&apos;hôte&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A host entry for this alias exists already. Replacing it writes a new entry from the form and removes everything else in the file, including changes made by hand.</source>
        <translation>Une entrée d&apos;hôte existe déjà pour cet alias. Si vous la remplacez, une nouvelle entrée est écrite à partir du formulaire et tout le reste du fichier est supprimé, y compris les modifications faites à la main.</translation>
    </message>
</context>
<context>
    <name>RemoveConfirmation</name>
    <message>
        <location filename="../src/gui/removeconfirmation.cpp" line="+44"/>
        <source>Move to &amp;Trash</source>
        <translation>Mettre à la &amp;corbeille</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>What the entry holds cannot be read as ssh reads it; all of it goes.</source>
        <translation>Le contenu de l&apos;entrée ne peut pas être lu comme ssh le lit&#xa0;; il part en entier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The entry holds lines that Kestrune does not write, which go with it:</source>
        <translation>L&apos;entrée contient des lignes que Kestrune n&apos;écrit pas, qui partent avec elle&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>… and %n more line(s).</source>
        <extracomment>Said after the lines of the entry that are named; %n is how many more there are.</extracomment>
        <translation>
            <numerusform>… et %n autre ligne.</numerusform>
            <numerusform>… et %n autres lignes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1, a link to %2, which stays</source>
        <extracomment>%1 is the entry&apos;s path, a symbolic link; %2 the file it leads to.</extracomment>
        <translation>%1, un lien vers %2, qui reste</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1, line %2: &quot;%3&quot;</source>
        <extracomment>A known-hosts line that goes: %1 the file, %2 the line&apos;s number, %3 the line as it stands.</extracomment>
        <translation>%1, ligne %2&#xa0;: «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, line %2: &quot;%3&quot;, which keeps its other names and loses %4</source>
        <extracomment>A known-hosts line that serves other names too: %1 the file, %2 the line&apos;s number, %3 the line as it stands, %4 the name that goes from it.</extracomment>
        <translation>%1, ligne %2&#xa0;: «&#xa0;%3&#xa0;», qui garde ses autres noms et perd %4</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n hashed line(s) for %1 in %2</source>
        <extracomment>%n is how many hashed lines go, %1 the name they are for, &quot;[gateway]:922&quot;, %2 the file.</extracomment>
        <translation>
            <numerusform>%n ligne hachée pour %1 dans %2</numerusform>
            <numerusform>%n lignes hachées pour %1 dans %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Not removed: %1 changed since the confirmation opened; Remove Config again to see what it holds now.</source>
        <extracomment>%1 is the entry&apos;s path, which another program changed or removed while the confirmation was open.</extracomment>
        <translation>Entrée non supprimée&#xa0;: %1 a changé depuis l&apos;ouverture de la confirmation&#xa0;; choisissez de nouveau «&#xa0;Enlever&#xa0;» pour voir ce que le fichier contient maintenant.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not removed: %1 is still open in the editor.</source>
        <extracomment>&quot;Not removed&quot; qualifies the host entry; %1 is the path of the entry file, which the editor holds.</extracomment>
        <translation>Entrée non supprimée&#xa0;: %1 est encore ouvert dans l&apos;éditeur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not removed: %1 is still in use by the window &quot;%2&quot;.</source>
        <extracomment>%1 is the path of a file, %2 the title of the window that uses it.</extracomment>
        <translation>Entrée non supprimée&#xa0;: le fichier %1 est encore utilisé par la fenêtre «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not removed: %1</source>
        <extracomment>&quot;Not removed&quot; qualifies the host entry; %1 is why, as the rest of the sentence.</extracomment>
        <translation>Entrée non supprimée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moved to the Trash: %1.</source>
        <extracomment>%1 is the list of files moved to the Trash, each with its whole path.</extracomment>
        <translation>Mis à la corbeille&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was a link: the link went, and %2 stays.</source>
        <extracomment>%1 is the entry&apos;s path, which was a symbolic link; %2 the file it led to.</extracomment>
        <translation>%1 était un lien&#xa0;: le lien est parti, et %2 reste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The key may still be in ~/.ssh/authorized_keys on %1.</source>
        <extracomment>No host is changed by the action: the public key may still be installed there. %1 is the host.</extracomment>
        <translation>La clé est peut-être encore dans ~/.ssh/authorized_keys sur %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 no longer holds a key for %2; the earlier file is %3.</source>
        <extracomment>%1 is the known-hosts file, %2 the name ssh keeps the host&apos;s key under, %3 the earlier file kept.</extracomment>
        <translation>%1 ne contient plus de clé pour %2&#xa0;; l&apos;ancien fichier a été conservé sous %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The known keys stay: %1</source>
        <extracomment>%1 is why the known keys were not removed, as the rest of the sentence.</extracomment>
        <translation>Les clés connues restent&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>RemoveDialog</name>
    <message>
        <location filename="../ui/remove-dialog.ui" line="+14"/>
        <source>Kestrune: Remove Config</source>
        <translation>Kestrune&#xa0;: Enlever l&apos;entrée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These go to the Trash, from which a file manager can restore each to where it was:</source>
        <translation>Ceci part à la corbeille, d&apos;où un gestionnaire de fichiers peut remettre chaque fichier à sa place&#xa0;:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Also the &amp;key pair</source>
        <translation>Aussi la &amp;paire de clés</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Also the host&apos;s known ke&amp;ys</source>
        <translation>Aussi les clés connues de l&apos;&amp;hôte</translation>
    </message>
</context>
<context>
    <name>ReplaceConfirmation</name>
    <message>
        <location filename="../src/gui/replaceconfirmation.cpp" line="+31"/>
        <source>The entry&apos;s file: %1</source>
        <extracomment>Read by a screen reader for the line that shows the entry&apos;s path; %1 is that path.</extracomment>
        <translation>Fichier de l&apos;entrée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keep</source>
        <translation>&amp;Conserver</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>What the entry holds now cannot be read as ssh reads it.</source>
        <translation>Le contenu actuel de l&apos;entrée ne peut pas être interprété comme le ferait ssh.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Replacing it removes these lines, which the new entry does not hold:</source>
        <extracomment>Followed by the lines of the entry file that Replace would remove, one a line.</extracomment>
        <translation>Le remplacement supprime les lignes suivantes, absentes de la nouvelle entrée&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>… and %n more line(s).</source>
        <extracomment>After the first ten lines that Replace would remove: how many more it would remove.</extracomment>
        <translation>
            <numerusform>… et %n autre ligne.</numerusform>
            <numerusform>… et %n autres lignes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The entry holds these same values now.</source>
        <translation>L&apos;entrée contient déjà ces mêmes valeurs.</translation>
    </message>
</context>
<context>
    <name>Request</name>
    <message>
        <location filename="../src/core/actions/requests.cpp" line="+44"/>
        <source>Key file not found.</source>
        <translation>Fichier de clé introuvable.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Config file not found.</source>
        <translation>Entrée d&apos;hôte introuvable.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Not generated: %1 is still in use by the window &quot;%2&quot;.</source>
        <extracomment>&quot;Not generated&quot; qualifies the key (the key pair); %1 is the path of the key, %2 the title of the window that uses it.</extracomment>
        <translation>Clé non générée&#xa0;: le fichier %1 est encore utilisé par la fenêtre «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not generated: %1</source>
        <extracomment>&quot;Not generated&quot; qualifies the key (the key pair), which was not generated; %1 is what went wrong, as the rest of the sentence: &quot;cannot create the folder PATH: REASON.&quot;</extracomment>
        <translation>Clé non générée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not sent: %1 is still in use by the window &quot;%2&quot;.</source>
        <extracomment>&quot;Not sent&quot; qualifies the key; %1 is the path of the key, %2 the title of the window that uses it.</extracomment>
        <translation>Clé non envoyée&#xa0;: le fichier %1 est encore utilisé par la fenêtre «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Not tested: %1 is still in use by the window &quot;%2&quot;.</source>
        <extracomment>&quot;Not tested&quot; qualifies the key; %1 is the path of the key, %2 the title of the window that uses it.</extracomment>
        <translation>Clé non testée&#xa0;: le fichier %1 est encore utilisé par la fenêtre «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 is %2 in your ssh configuration.</source>
        <extracomment>%1 is the host as typed in the form, a name of the user&apos;s own; %2 the host its Host block names.</extracomment>
        <translation>%1 est %2 dans votre configuration ssh.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not saved: %1 is still open in the editor.</source>
        <extracomment>&quot;Not saved&quot; qualifies the host entry; %1 is the path of the entry file, which the editor holds.</extracomment>
        <translation>Entrée non enregistrée&#xa0;: %1 est encore ouvert dans l&apos;éditeur.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not saved: %1</source>
        <extracomment>&quot;Not saved&quot; qualifies the host entry, which was not saved; %1 is why, as the rest of the sentence: &quot;the host contains a line break.&quot;</extracomment>
        <translation>Entrée non enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Not opened: %1 is still open in the editor.</source>
        <extracomment>&quot;Not opened&quot; qualifies the host entry; %1 is the path of the entry file, which an editor holds already.</extracomment>
        <translation>Entrée non ouverte&#xa0;: %1 est déjà ouvert dans l&apos;éditeur.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not removed: %1 is still open in the editor.</source>
        <extracomment>&quot;Not removed&quot; qualifies the host entry; %1 is the path of the entry file, which the editor holds.</extracomment>
        <translation>Entrée non supprimée&#xa0;: %1 est encore ouvert dans l&apos;éditeur.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This entry holds no forwards: fill in Forwards, then Write Config.</source>
        <translation>Cette entrée ne contient aucune redirection&#xa0;: remplissez «&#xa0;Redirections&#xa0;», puis choisissez «&#xa0;Écrire&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not opened: the tunnel of this entry is still open in the window &quot;%1&quot;.</source>
        <extracomment>&quot;Not opened&quot; qualifies the tunnel; %1 is the title of the window that holds the entry&apos;s tunnel open.</extracomment>
        <translation>Non ouvert&#xa0;: le tunnel de cette entrée est encore ouvert dans la fenêtre «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>StatusLabel</name>
    <message>
        <location filename="../src/gui/statuslabel.cpp" line="+62"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <location filename="../src/core/system/trash.cpp" line="+71"/>
        <source>cannot move %1 to the Trash: %2.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de mettre %1 à la corbeille&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot move %1 to the Trash: its file system has no Trash that Kestrune can use, and it deletes nothing outright.</source>
        <extracomment>The rest of a sentence that says what was not done; %1 is a file&apos;s path.</extracomment>
        <translation>impossible de mettre %1 à la corbeille&#xa0;: son système de fichiers n&apos;a pas de corbeille que Kestrune puisse utiliser, et Kestrune ne supprime rien définitivement.</translation>
    </message>
</context>
<context>
    <name>UserHostnameDialog</name>
    <message>
        <location filename="../ui/user_hostname-dialog.ui" line="+14"/>
        <source>Kestrune: Check the Form</source>
        <translation>Kestrune&#xa0;: vérifier le formulaire</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This action needs a user, a host and a port. The user and the host may not contain &quot;/&quot; or begin with &quot;-&quot;, since they become file names and arguments of the SSH tools.</source>
        <translation>Cette action nécessite un utilisateur, un hôte et un port. L&apos;utilisateur et l&apos;hôte ne peuvent ni contenir «&#xa0;/&#xa0;» ni commencer par «&#xa0;-&#xa0;», car ils deviennent des noms de fichiers et des arguments des outils SSH.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closes this notice; correct the form and try again</source>
        <translation>Ferme cet avertissement&#xa0;; corrigez le formulaire et réessayez</translation>
    </message>
</context>
</TS>
