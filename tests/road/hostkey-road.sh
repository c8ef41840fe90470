#!/usr/bin/env bash
# The host key road, end to end, with real programs only: the host key dialog
# of the real window (driven by hostkeydriver) on the real ssh and
# ssh-keygen, the built kestrune and the real xfce4-terminal on an Xvfb
# display for Test Keys, and an sshd with an Ed25519 and an RSA host key on
# loopback, in a network namespace of its own.
#
# In order: first use (none known: a wrong fingerprint enables nothing, the
# server's own one saves the key, and ssh with StrictHostKeyChecking=yes logs
# in); the host rebuilt (new host keys, sshd restarted: the dialog says the
# key differs and shows both, a wrong fingerprint changes nothing, the right
# one replaces the key in a file reached by a link, with a mode of its own
# and lines of the user's, keeps FILE.old, and Test Keys logs in); a known
# RSA key while the host offers Ed25519 first; a HostKeyAlias of the user's
# config, and port 22 with HashKnownHosts no; a closed port and a host that
# never speaks; a @revoked line for the offered key. Then what a man in the
# middle and a careless program would try: a paste that names two keys, a
# line that serves another name beside a pattern line, lines appended during
# Trust, a jump host whose own key is unknown and whose LocalCommand,
# forward and control master the check must not use, a known-hosts path
# with a space, a HostKeyAlias "*", a .old that is a link, a read-only file,
# and a host certificate signed by a trusted authority (a second sshd). Each
# is judged by ssh or ssh-keygen afterwards. The server's forced command
# records each login, with the key: that record proves the logins.
#
# Usage: hostkey-road.sh KESTRUNE_BINARY DRIVER_BINARY FORMS_DIR ARTIFACT_DIR
# Needs root (users, a network namespace, sshd); skipped, with exit status 77,
# without it.
set -euo pipefail
source "$(dirname "$0")/../lib/x11.sh"
source "$(dirname "$0")/../lib/accounts.sh"
source "$(dirname "$0")/../lib/road.sh"
umask 022

enter_network_namespace hostkey-road "Xvfb xdotool xfce4-terminal sshd ssh-keygen ssh-keyscan unshare runuser \
    dbus-run-session import python3" "$@"

binary=$(realpath "$1")
driver=$(realpath "$2")
forms=$(realpath "$3")
artifacts=$(realpath -m "$4")
mkdir -p "$artifacts"
: >"$artifacts/${0##*/}.host-key.log"

work=$(mktemp -d /tmp/kestrune-hostkey.XXXXXX)
chmod 755 "$work"
client=khost-c$$
remote=khost-r$$
client_home=$work/client
remote_home=$work/remote
evidence=$work/evidence/logins
port=922
host=127.0.0.1
plain_host=127.0.0.2 # on port 22
name="[$host]:$port"
pids=()
step="set-up"

road_users=("$client" "$remote")
trap 'end_road hostkey-road $? "$work/sshd.log" "$work/driver.log"' EXIT
trap 'exit 1' INT TERM

step="network namespace"
ip link set lo up

step="users"
useradd --no-create-home --home-dir "$client_home" --shell /bin/sh "$client"
useradd --no-create-home --home-dir "$remote_home" --shell /bin/sh "$remote"
usermod --password '*' "$remote" # not locked, so sshd accepts key logins
mkdir -p "$client_home/.ssh" "$client_home/run" "$client_home/kept" "$remote_home/.ssh" "$work/evidence" \
    "$work/app" "$work/sshd"
chmod 700 "$client_home/.ssh" "$client_home/run" "$remote_home/.ssh"
chmod 1777 "$work/evidence"

step="server"
# make_host_keys: the server's Ed25519 and RSA host keys, new each time.
make_host_keys() {
    rm -f "$work/sshd/host_ed25519"* "$work/sshd/host_rsa"*
    ssh-keygen -q -t ed25519 -N '' -f "$work/sshd/host_ed25519"
    ssh-keygen -q -t rsa -b 2048 -N '' -f "$work/sshd/host_rsa"
}
make_host_keys
write_record_login "$work/record-login"
cat >"$work/sshd/config" <<EOF
ListenAddress $host:$port
ListenAddress $plain_host:22
HostKey $work/sshd/host_ed25519
HostKey $work/sshd/host_rsa
PidFile none
AuthorizedKeysFile .ssh/authorized_keys
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
PermitRootLogin no
AllowUsers $remote
ExposeAuthInfo yes
ForceCommand $work/record-login
LogLevel VERBOSE
EOF
start_sshd "$work/sshd/config" "$work/sshd.log"
# serves KEY_FILE: whether the server offers the public key in that file.
serves() {
    local fingerprint
    fingerprint=$(fingerprint_of "$1")
    ssh-keyscan -p "$port" "$host" 2>/dev/null | ssh-keygen -l -f - 2>/dev/null | grep -qF " $fingerprint "
}
wait_for 30 "sshd to listen" serves "$work/sshd/host_ed25519.pub"

step="client account"
alias=$remote-$host
key=$client_home/.ssh/$alias
ssh-keygen -q -t ed25519 -N '' -C road-key -f "$key"
public=$(awk '{ print $2 }' "$key.pub")
cp "$key.pub" "$remote_home/.ssh/authorized_keys"
chmod 600 "$remote_home/.ssh/authorized_keys"
chown -R "$client:" "$client_home"
chown -R "$remote:" "$remote_home"
cp "$binary" "$work/app/kestrune"
cp "$driver" "$work/app/hostkeydriver"
cp -r "$forms" "$work/app/ui"
chmod -R a+rX "$work/app"
known=$client_home/.ssh/known_hosts
ed25519=$(fingerprint_of "$work/sshd/host_ed25519.pub")
rsa=$(fingerprint_of "$work/sshd/host_rsa.pub")
# A fingerprint of no key the server has.
ssh-keygen -q -t ed25519 -N '' -f "$work/stranger"
stranger=$(fingerprint_of "$work/stranger.pub")
# as_client COMMAND...: runs the command as the client, in its home.
as_client() { runuser -u "$client" -- env -i HOME="$client_home" PATH=/usr/bin:/bin "$@"; }
# unchanged FILE COPY: fails unless FILE holds what COPY does.
unchanged() { cmp -s "$1" "$2" || fail "$1 changed: $(diff "$2" "$1" || true)"; }

step="first use: a wrong fingerprint"
said=$(drive_host_key "$remote" "$host" "$port" "" --paste "$stranger")
expect_said name "ssh keeps this host's key as $name in $known." "$said"
expect_said known "No key is known for $name." "$said"
expect_said offered "The host offers: | ED25519 $ed25519" "$said"
expect_said verdict "No key of this host is known yet: check the offered fingerprint another way, then paste it below to trust it." "$said"
expect_said trust disabled "$said"
[[ ! -e "$known" ]] || fail "looking made $known"

step="first use: the server's own fingerprint"
said=$(drive_host_key "$remote" "$host" "$port" "" --paste "$ed25519" --trust)
expect_said status "Host key saved for $name in $known." "$said"
expect_said verdict "The host offers the key that you trust." "$said"
# Debian's ssh_config hashes the names, and so does the line saved.
[[ $(wc -l <"$known") == 1 && "$(cut -c1-3 "$known")" == "|1|" ]] || fail "not one hashed line: $(cat "$known")"
cp "$known" "$artifacts/known_hosts.first-use"
as_client ssh -o StrictHostKeyChecking=yes -o BatchMode=yes -o IdentitiesOnly=yes -i "$key" -p "$port" \
    "$remote@$host" true || fail "ssh with StrictHostKeyChecking=yes did not log in"
logged_in "$remote" "$host" publickey "$public" || fail "no login recorded after the first trust"
# Logged in, ssh learnt the host's other key too (UpdateHostKeys).
old_rsa=$rsa

step="rebuilt: the user's own lines, a mode of its own, a link"
# The user's file: a comment, another host, and a last line without a newline.
{
    echo "# the user's own"
    cat "$known"
    printf 'other.example %s\n' "$(awk '{ print $1, $2 }' "$work/stranger.pub")"
    printf 'last.example %s' "$(awk '{ print $1, $2 }' "$work/stranger.pub")"
} >"$client_home/kept/known_hosts"
rm "$known"
ln -s ../kept/known_hosts "$known"
chmod 640 "$client_home/kept/known_hosts"
chown -R "$client:" "$client_home"
cp "$client_home/kept/known_hosts" "$work/before-rebuild"
make_host_keys
kill -HUP "$sshd_pid"
wait_for 30 "sshd to offer its new host key" serves "$work/sshd/host_ed25519.pub"
old_ed25519=$ed25519
ed25519=$(fingerprint_of "$work/sshd/host_ed25519.pub")
rsa=$(fingerprint_of "$work/sshd/host_rsa.pub")
if as_client ssh -o StrictHostKeyChecking=yes -o BatchMode=yes -o IdentitiesOnly=yes -i "$key" -p "$port" \
    "$remote@$host" true 2>"$work/changed.err"; then
    fail "ssh logged in to the rebuilt host"
fi
grep -q "REMOTE HOST IDENTIFICATION HAS CHANGED" "$work/changed.err" || fail "ssh said: $(cat "$work/changed.err")"

step="rebuilt: a wrong fingerprint"
said=$(drive_host_key "$remote" "$host" "$port" "" --paste "$old_ed25519" --paste "$stranger")
expect_said known "Known keys: | ED25519 $old_ed25519 | RSA $old_rsa" "$said"
expect_said offered "The host offers: | ED25519 $ed25519 | RSA $rsa" "$said"
expect_said verdict "The host's key differs from the one you trust. This happens when the host was rebuilt, and also when someone is in between: check the new fingerprint another way before you trust it." "$said"
expect_said trust disabled "$said"
expect_said match "This names another key than the one the host offers: do not trust it." "$said"
unchanged "$client_home/kept/known_hosts" "$work/before-rebuild"

step="rebuilt: the new fingerprint"
said=$(drive_host_key "$remote" "$host" "$port" "" --paste "$(ssh-keygen -l -f "$work/sshd/host_ed25519.pub")" --trust)
kept=$client_home/kept/known_hosts
expect_said status "Host key saved for $name in $known; the earlier file is $kept.old." "$said"
expect_said verdict "The host offers the key that you trust." "$said"
[[ -L "$known" && "$(readlink "$known")" == ../kept/known_hosts ]] || fail "the link is gone: $(ls -l "$known")"
[[ "$(stat -c %a "$kept")" == 640 ]] || fail "the mode is $(stat -c %a "$kept")"
unchanged "$kept.old" "$work/before-rebuild"
# Every other line stays, in order; the last one gets its newline; the new
# key comes last. The lines that went are those ssh-keygen finds for the name.
removed=$(ssh-keygen -F "$name" -f "$work/before-rebuild" | sed -n 's/^# Host .* found: line \([0-9]*\).*/\1/p')
[[ $(wc -w <<<"$removed") == 2 ]] || fail "not two key lines for $name before: $removed"
python3 - "$work/before-rebuild" "$kept" $removed <<'EOF' || fail "the other lines did not stay as they were"
import sys
before, after = (open(path, "rb").read() for path in sys.argv[1:3])
removed = {int(number) - 1 for number in sys.argv[3:]}
lines = before.split(b"\n")
kept = [line for i, line in enumerate(lines) if i not in removed]
expected = b"\n".join(kept) + b"\n"
assert after.startswith(expected), (after, expected)
assert after.count(b"\n") == expected.count(b"\n") + 1 and after.startswith(b"|1|", len(expected)), after
EOF
cp "$work/before-rebuild" "$artifacts/known_hosts.before-rebuild"
cp "$kept" "$artifacts/known_hosts.after-rebuild"

step="rebuilt: Test Keys"
start_xvfb "$work"
pids+=("$XVFB_PID")
start_kestrune "$work/app"
type_into_field u "$remote"
type_into_field h "$host"
type_into_field p "$port"
new_login alt+t "Send SSH Key: $alias" "$remote" "$host" publickey "$public"
press "$main" ctrl+q
program_ended() { ! kill -0 "$kestrune_pid" 2>/dev/null; }
wait_for 30 "kestrune to quit" program_ended

step="a known RSA key while the host offers Ed25519 first"
rm "$known"
printf '%s %s\n' "$name" "$(awk '{ print $1, $2 }' "$work/sshd/host_rsa.pub")" >"$known"
chown "$client:" "$known"
cp "$known" "$work/rsa-only"
said=$(drive_host_key "$remote" "$host" "$port" "")
expect_said known "Known keys: | RSA $rsa" "$said"
expect_said offered "The host offers: | RSA $rsa" "$said"
expect_said verdict "The host offers the key that you trust." "$said"
unchanged "$known" "$work/rsa-only"

step="a HostKeyAlias of the user's config"
cat >"$client_home/.ssh/config" <<EOF
Host $host
    HostKeyAlias roadhost
Host $plain_host
    HashKnownHosts no
EOF
chmod 600 "$client_home/.ssh/config"
chown "$client:" "$client_home/.ssh/config"
said=$(drive_host_key "$remote" "$host" "$port" "" --paste "$ed25519" --trust)
expect_said name "ssh keeps this host's key as roadhost in $known." "$said"
expect_said status "Host key saved for roadhost in $known; the earlier file is $known.old." "$said"
expect_said verdict "The host offers the key that you trust." "$said"
ssh-keygen -F roadhost -f "$known" | grep -q "^|1|" || fail "no hashed line for roadhost"
grep -qF "$name ssh-rsa" "$known" || fail "the line of another name went"

step="port 22, with HashKnownHosts no"
said=$(drive_host_key "$remote" "$plain_host" 22 "" --paste "$ed25519" --trust)
expect_said name "ssh keeps this host's key as $plain_host in $known." "$said"
expect_said status "Host key saved for $plain_host in $known; the earlier file is $known.old." "$said"
grep -qxF "$plain_host $(awk '{ print $1, $2 }' "$work/sshd/host_ed25519.pub")" "$known" ||
    fail "no plain line for $plain_host: $(cat "$known")"
rm "$client_home/.ssh/config"
cp "$known" "$work/before-unreachable"

step="a closed port"
said=$(drive_host_key "$remote" "$host" 923 "" --paste "$ed25519")
expect_said verdict "The host could not be reached. ssh says: ssh: connect to host $host port 923: Connection refused" "$said"
expect_said trust disabled "$said"
unchanged "$known" "$work/before-unreachable"

step="a host that never speaks"
python3 -c '
import socket, time
listener = socket.socket()
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
listener.bind(("127.0.0.1", 924))
listener.listen(4)
held = [listener.accept() for _ in range(4)]
time.sleep(120)' &
pids+=($!)
listening() { python3 -c 'import socket; socket.create_connection(("127.0.0.1", 924), 1).close()'; }
wait_for 10 "the silent listener" listening
said=$(drive_host_key "$remote" "$host" 924 "")
said_line verdict "The host could not be reached. ssh says: Connection timed out during banner exchange | Connection to $host port 924 timed out" "$said" ||
    fail "the verdict is not ssh's own: $said"
seconds=$(grep "^seconds: " <<<"$said" | head -n 1 | cut -d' ' -f2)
python3 -c "import sys; sys.exit(not float('$seconds') < 20)" || fail "it took $seconds s, not less than the limit of 20"
unchanged "$known" "$work/before-unreachable"

step="a revoked key"
# Marked revoked, and no other key known for the name: the host's own choice,
# Ed25519, is asked for, and it is the revoked one.
grep -vF "$name " "$work/before-unreachable" >"$known" || true
printf '@revoked %s %s\n' "$name" "$(awk '{ print $1, $2 }' "$work/sshd/host_ed25519.pub")" >>"$known"
cp "$known" "$work/before-revoked"
said=$(drive_host_key "$remote" "$host" "$port" "" --paste "$ed25519")
expect_said verdict "The key the host offers is marked revoked: it is never trusted." "$said"
expect_said trust disabled "$said"
unchanged "$known" "$work/before-revoked"

step="a paste that names two keys"
# The server stands for a man in the middle here: the user's true key is the
# stranger, and the paste holds the true line with the server's fingerprint.
printf '%s %s\n' "$name" "$(awk '{ print $1, $2 }' "$work/stranger.pub")" >"$known"
chown "$client:" "$known"
cp "$known" "$work/before-attack"
said=$(drive_host_key "$remote" "$host" "$port" "" --paste "$(awk '{ print $1, $2 }' "$work/stranger.pub") $ed25519" \
    --paste "@revoked * $(awk '{ print $1, $2 }' "$work/sshd/host_ed25519.pub")" --paste "$stranger $ed25519")
[[ $(grep -c '^trust: disabled' <<<"$said") == 3 ]] || fail "a paste of two keys enabled Trust: $said"
grep -qxF "match: This paste names more than one key: paste one fingerprint." <<<"$said" || fail "no reason said: $said"
unchanged "$known" "$work/before-attack"
if as_client ssh -o StrictHostKeyChecking=yes -o BatchMode=yes -o IdentitiesOnly=yes -i "$key" -p "$port" \
    "$remote@$host" true 2>/dev/null; then
    fail "ssh logged in to a host whose key was never trusted"
fi

step="a line shared with another name, beside a pattern line"
stranger_line=$(awk '{ print $1, $2 }' "$work/stranger.pub")
printf '# the user'"'"'s own\nother.example,%s %s\n[%s]:* %s\n' "$name" "$stranger_line" "$host" "$stranger_line" >"$known"
chown "$client:" "$known"
cp "$known" "$artifacts/known_hosts.before-shared"
said=$(drive_host_key "$remote" "$host" "$port" "" --paste "$ed25519" --trust)
# What the dialog said first, before the new key was trusted.
[[ "$(grep -m 1 '^known: ' <<<"$said")" == "known: Known keys: | ED25519 $stranger, on a line that also serves other.example, which keep it | [$host]:* in $known, line 3, also trusts ED25519 $stranger for this host; Kestrune does not change pattern lines." ]] ||
    fail "the shared and the pattern line were not named: $said"
expect_said status "Host key saved for $name in $known; the earlier file is $known.old." "$said"
cp "$known" "$artifacts/known_hosts.after-shared"
[[ "$(sed -n 2p "$known")" == "other.example $stranger_line" ]] || fail "other.example lost its key: $(cat "$known")"
[[ "$(sed -n 3p "$known")" == "[$host]:* $stranger_line" ]] || fail "the pattern line changed: $(cat "$known")"
ssh-keygen -F other.example -f "$known" | grep -qF "$(awk '{ print $2 }' "$work/stranger.pub")" ||
    fail "ssh-keygen finds no key for other.example"
as_client ssh -o StrictHostKeyChecking=yes -o BatchMode=yes -o IdentitiesOnly=yes -i "$key" -p "$port" \
    "$remote@$host" true || fail "ssh with StrictHostKeyChecking=yes did not log in after Trust"

step="lines appended during Trust"
printf '%s %s\n' "$name" "$stranger_line" >"$known"
chown "$client:" "$known"
(for ((i = 0; i < 100000; i++)); do
    [[ -e "$work/stop-appending" ]] && break
    echo "appended$i.example $stranger_line" >>"$known"
done) &
appender=$!
pids+=("$appender")
said=$(drive_host_key "$remote" "$host" "$port" "" --paste "$ed25519" --trust)
touch "$work/stop-appending"
wait "$appender" || true
appended=$(grep -c '^appended' "$known" || true)
last=$(grep '^appended' "$known" | tail -n 1 | sed 's/^appended\([0-9]*\)\..*/\1/')
[[ "$appended" == $((last + 1)) ]] || fail "$appended lines kept of $((last + 1)) appended"
expect_said status "Host key saved for $name in $known; the earlier file is $known.old." "$said"
echo "hostkey-road: $appended lines appended during Trust, all kept" | tee "$artifacts/appended-during-trust"

step="through a jump host whose key is not known"
cat >"$client_home/.ssh/config" <<EOF
Host jumpbox
    HostName $host
    Port $port
    User $remote
    IdentityFile $key
    IdentitiesOnly yes
    StrictHostKeyChecking accept-new
    PermitLocalCommand yes
    LocalCommand touch $work/evidence/local-command-ran
    LocalForward 127.0.0.1:2354 127.0.0.1:22
    ControlMaster auto
    ControlPath $client_home/cm-%r@%h:%p
EOF
chown "$client:" "$client_home/.ssh/config"
chmod 600 "$client_home/.ssh/config"
rm -f "$known" "$known.old"
said=$(drive_host_key "$remote" "$plain_host" 22 jumpbox)
grep -q "^verdict: A jump host's own key is not one you trust, so the host was not asked: verify the jump host first. ssh says: .*$host" <<<"$said" ||
    fail "the verdict does not name the jump host: $said"
[[ ! -e "$known" ]] || fail "the check wrote the jump host's key: $(cat "$known")"
[[ ! -e "$work/evidence/local-command-ran" ]] || fail "the jump host's LocalCommand ran"
[[ -z "$(find "$client_home" -maxdepth 1 -name 'cm-*')" ]] || fail "a control master was left"

step="through a jump host whose key is known"
printf '%s %s\n' "$name" "$(awk '{ print $1, $2 }' "$work/sshd/host_ed25519.pub")" >"$known"
chown "$client:" "$known"
cp "$known" "$work/before-jump"
said=$(drive_host_key "$remote" "$plain_host" 22 jumpbox)
expect_said offered "The host offers: | ED25519 $ed25519" "$said"
unchanged "$known" "$work/before-jump"
[[ ! -e "$work/evidence/local-command-ran" ]] || fail "the jump host's LocalCommand ran"
[[ -z "$(find "$client_home" -maxdepth 1 -name 'cm-*')" ]] || fail "a control master was left"

step="a known-hosts path with a space"
cat >"$client_home/.ssh/config" <<EOF
Host $host
    UserKnownHostsFile "~/.ssh/my kh"
EOF
chown "$client:" "$client_home/.ssh/config"
said=$(drive_host_key "$remote" "$host" "$port" "" --paste "$ed25519" --trust)
expect_said name "ssh keeps this host's key as $name in $client_home/.ssh/my kh." "$said"
[[ -f "$client_home/.ssh/my kh" && ! -e "$client_home/.ssh/my" ]] || fail "the key went elsewhere: $(ls "$client_home/.ssh")"
as_client ssh -o StrictHostKeyChecking=yes -o BatchMode=yes -o IdentitiesOnly=yes -i "$key" -p "$port" \
    "$remote@$host" true || fail "ssh did not log in with the key trusted in \"my kh\""

step="a HostKeyAlias that no line can hold"
printf 'Host %s\n    HostKeyAlias *\n' "$host" >"$client_home/.ssh/config"
cp "$known" "$work/before-alias"
said=$(drive_host_key "$remote" "$host" "$port" "" --paste "$ed25519")
expect_said name "This host's key is kept under the name *, which a known-hosts line cannot hold; Trust is not offered." "$said"
expect_said trust disabled "$said"
unchanged "$known" "$work/before-alias"
rm "$client_home/.ssh/config"

step="a .old that is a link, then a read-only file"
printf '%s %s\n' "$name" "$stranger_line" >"$known"
echo "the user's own" >"$client_home/important.txt"
ln -sf "$client_home/important.txt" "$known.old"
chown -h "$client:" "$known" "$known.old" "$client_home/important.txt"
said=$(drive_host_key "$remote" "$host" "$port" "" --paste "$ed25519" --trust)
expect_said status "Host key saved for $name in $known; the earlier file is $known.old." "$said"
[[ "$(cat "$client_home/important.txt")" == "the user's own" && ! -L "$known.old" ]] ||
    fail "the link's target was written: $(cat "$client_home/important.txt")"
printf '%s %s\n' "$name" "$stranger_line" >"$known"
chmod 0400 "$known"
cp "$known" "$work/before-read-only"
said=$(drive_host_key "$remote" "$host" "$port" "" --paste "$ed25519" --trust)
expect_said status "Not saved: $known is read-only (mode 0400)." "$said"
unchanged "$known" "$work/before-read-only"
chmod 0600 "$known"

step="a host certificate signed by a trusted authority"
cert_host=127.0.0.3
mkdir -p "$work/sshd-cert"
ssh-keygen -q -t ed25519 -N '' -f "$work/sshd-cert/ca"
ssh-keygen -q -t ed25519 -N '' -f "$work/sshd-cert/host_ed25519"
ssh-keygen -q -s "$work/sshd-cert/ca" -I road-host -h -n "$cert_host" "$work/sshd-cert/host_ed25519.pub"
sed -e "s|^ListenAddress .*||" -e "s|$work/sshd/host_|$work/sshd-cert/host_|" -e '/host_rsa/d' "$work/sshd/config" \
    >"$work/sshd-cert/config"
printf 'ListenAddress %s:22\nHostCertificate %s\n' "$cert_host" "$work/sshd-cert/host_ed25519-cert.pub" \
    >>"$work/sshd-cert/config"
start_sshd "$work/sshd-cert/config" "$work/sshd-cert.log"
certified() { ssh-keyscan -c "$cert_host" 2>/dev/null | grep -q cert-v01; }
wait_for 30 "the second sshd to listen" certified
printf '@cert-authority %s %s\n' "$cert_host" "$(awk '{ print $1, $2 }' "$work/sshd-cert/ca.pub")" >"$known"
chown "$client:" "$known"
cp "$known" "$work/before-certificate"
said=$(drive_host_key "$remote" "$cert_host" 22 "" --paste "$(fingerprint_of "$work/sshd-cert/host_ed25519.pub")")
expect_said verdict "The host's certificate is signed by the authority you trust: $(fingerprint_of "$work/sshd-cert/ca.pub"). No key needs to be trusted." "$said"
expect_said trust disabled "$said"
unchanged "$known" "$work/before-certificate"
as_client ssh -o StrictHostKeyChecking=yes -o BatchMode=yes -o IdentitiesOnly=yes -i "$key" "$remote@$cert_host" true ||
    fail "ssh did not log in to the certified host"

step="evidence"
echo "hostkey-road: passed; the server recorded:"
cat "$evidence"
