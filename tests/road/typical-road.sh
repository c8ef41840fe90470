#!/usr/bin/env bash
# The typical road, end to end, with real programs only: the built kestrune
# on an Xvfb display, the real xfce4-terminal, the OpenSSH client tools, a
# real ssh-agent, and an sshd on loopback inside a network namespace of its
# own.
#
# A user fills the form, generates a key (answering ssh-keygen in the
# terminal), tests key login before the key is on the host (it must fail,
# even with the password typed), sends it with ssh-copy-id (typing the
# password), tests key login again, writes the entry with the key named, logs
# in through the alias, and views the entry. Then forwards for the entry:
# Write Config keeps them in its tunnel, Open Tunnel opens it, a client
# reaches a service on the host's side through the forwarded port, a second
# tunnel cannot take the port, and closing the window frees it. Then the same with an Ed25519
# key for a second host, and Send Key to a host that takes no password, where
# the only way in is a key in the agent. The server's forced command records
# who logged in, at which address and port, by which method and with which
# key: that record, not the terminal's pixels, is the evidence.
#
# The server listens on port 922 only, so a key sent to port 22 goes nowhere.
# MaxAuthTries stays at its default of six, and the user's ssh-agent holds
# nine keys: the first is the one the password-less host accepts, and no host
# accepts the others. A key action that offers the agent's keys before the
# host's own, or before the password, is cut off before it gets there; a key
# test that did not use the host's key alone would pass on the password-less
# host without it.
#
# Usage: typical-road.sh KESTRUNE_BINARY FORMS_DIR ARTIFACT_DIR
# Needs root (users, a network namespace, sshd); skipped, with exit
# status 77, without it.
set -euo pipefail
source "$(dirname "$0")/../lib/x11.sh"
source "$(dirname "$0")/../lib/accounts.sh"
source "$(dirname "$0")/../lib/road.sh"
# sshd and ssh refuse homes, keys and configurations that others may write.
umask 022

# The rest runs in a network namespace of its own: the client's.
enter_network_namespace typical-road "Xvfb xdotool xfce4-terminal sshd ssh-keygen ssh-copy-id ssh-agent ssh-add unshare \
    runuser dbus-run-session import chpasswd python3" "$@"

binary=$(realpath "$1")
forms=$(realpath "$2")
artifacts=$(realpath -m "$3")
mkdir -p "$artifacts"

work=$(mktemp -d /tmp/kestrune-road.XXXXXX)
chmod 755 "$work"
client=kroad-c$$
remote=kroad-r$$
keyonly=kroad-k$$
client_home=$work/client
remote_home=$work/remote
keyonly_home=$work/keyonly
evidence=$work/evidence/logins
password=road-$$-Pw
port=922
# The host that takes passwords, under two addresses (one for each key
# type), and the host that takes keys alone.
host=127.0.0.1
second_host=127.0.0.3
keyonly_host=127.0.0.2
pids=()
step="set-up"

road_users=("$client" "$remote" "$keyonly")
trap 'end_road typical-road $? "$work/sshd.log"' EXIT
trap 'exit 1' INT TERM

step="network namespace"
ip link set lo up

step="users"
useradd --no-create-home --home-dir "$client_home" --shell /bin/sh "$client"
useradd --no-create-home --home-dir "$remote_home" --shell /bin/sh "$remote"
useradd --no-create-home --home-dir "$keyonly_home" --shell /bin/sh "$keyonly"
echo "$remote:$password" | chpasswd
usermod --password '*' "$keyonly" # not locked, so sshd accepts key logins
mkdir -p "$client_home/.ssh" "$client_home/run" "$remote_home/.ssh" "$keyonly_home/.ssh" "$work/evidence" \
    "$work/app" "$work/sshd"
chmod 700 "$client_home/.ssh" "$client_home/run" "$remote_home/.ssh" "$keyonly_home/.ssh"
chmod 1777 "$work/evidence"

step="server"
ssh-keygen -q -t ed25519 -N '' -f "$work/sshd/host_key"
write_record_login "$work/record-login"
cat >"$work/sshd/config" <<EOF
ListenAddress $host:$port
ListenAddress $second_host:$port
ListenAddress $keyonly_host:$port
HostKey $work/sshd/host_key
PidFile $work/sshd/pid
AuthorizedKeysFile .ssh/authorized_keys
PubkeyAuthentication yes
PasswordAuthentication yes
KbdInteractiveAuthentication no
UsePAM no
PermitRootLogin no
AllowUsers $remote $keyonly
ExposeAuthInfo yes
ForceCommand $work/record-login
LogLevel VERBOSE
Match LocalAddress $keyonly_host
    PasswordAuthentication no
EOF
start_sshd "$work/sshd/config" "$work/sshd.log"

step="client account"
# The agent's keys: the first is the one the password-less host trusts.
mkdir -p "$work/agent"
for i in 0 1 2 3 4 5 6 7 8; do
    ssh-keygen -q -t ed25519 -N '' -C "agent-key-$i" -f "$work/agent/key$i"
done
cp "$work/agent/key0.pub" "$keyonly_home/.ssh/authorized_keys"
agent_key=$(awk '{ print $2 }' "$work/agent/key0.pub")
: >"$remote_home/.ssh/authorized_keys"
host_key=$(awk '{ print $1, $2 }' "$work/sshd/host_key.pub")
for address in "$host" "$second_host" "$keyonly_host"; do
    printf '[%s]:%s %s\n' "$address" "$port" "$host_key"
done >"$client_home/.ssh/known_hosts"
# No ~/.ssh/config, as on a fresh account: Write Config offers the line.
chmod 600 "$remote_home/.ssh/authorized_keys" "$keyonly_home/.ssh/authorized_keys"
chown -R "$client:" "$client_home" "$work/agent"
chown -R "$remote:" "$remote_home"
chown -R "$keyonly:" "$keyonly_home"
cp "$binary" "$work/app/kestrune"
cp -r "$forms" "$work/app/ui"
chmod -R a+rX "$work/app"
server_up() { ssh-keyscan -t ed25519 -p "$port" "$keyonly_host" >/dev/null 2>&1; }
wait_for 30 "sshd to listen" server_up

step="agent"
agent_socket=$client_home/run/agent.socket
runuser -u "$client" -- ssh-agent -a "$agent_socket" >/dev/null
for i in 0 1 2 3 4 5 6 7 8; do
    runuser -u "$client" -- env SSH_AUTH_SOCK="$agent_socket" ssh-add -q "$work/agent/key$i" 2>/dev/null
done
agent_keys=$(runuser -u "$client" -- env SSH_AUTH_SOCK="$agent_socket" ssh-add -l | wc -l)
((agent_keys == 9)) || fail "the agent holds $agent_keys keys, not 9"

step="display"
start_xvfb "$work"
pids+=("$XVFB_PID")

step="start kestrune"
start_kestrune "$work/app" SSH_AUTH_SOCK="$agent_socket"

step="fill the form"
type_into_field u "$remote"
type_into_field h "$host"
type_into_field p "$port"
sleep 0.5
import -window "$main" "$artifacts/main-window.png"
alias=$remote-$host
key=$client_home/.ssh/$alias

step="Generate Key (RSA, the first type)"
public=$(generate_key "$alias")
[[ -n "$public" ]] || fail "no new public key in $key.pub"
ssh-keygen -l -f "$key.pub" | grep -q "^4096 .*(RSA)$" || fail "not an RSA 4096 key: $(ssh-keygen -l -f "$key.pub")"

step="Test Keys before Send Key"
# The key is not on the host yet: ssh must give up, and neither the agent's
# keys nor a password typed in the terminal may log in.
attempts() { grep -c "Connection closed by authenticating user $remote" "$work/sshd.log" || true; }
attempts_before=$(attempts)
press "$main" alt+t
terminal=$(window_titled "Send SSH Key: $alias")
type_password "$terminal"
attempt_ended() { (($(attempts) > attempts_before)) && ! pgrep -u "$client" -x ssh >/dev/null; }
wait_for 60 "the key test to be refused by the server" attempt_ended
type_password "$terminal"
sleep 1
close_terminal "$terminal"
[[ ! -s "$evidence" ]] || fail "Test Keys logged in before the key was sent: $(cat "$evidence")"

step="Send Key under a full agent"
send_key_with_password "$alias" "$remote_home" "$public"
logged_in "$remote" "$host" password "" || fail "Send Key did not log in with the password"

step="Test Keys"
# A test changes nothing: under AddKeysToAgent yes, ssh would add the key to
# the agent, whose keys then use up the next host's tries.
runuser -u "$client" -- sh -c 'printf "AddKeysToAgent yes\n" >"$1" && chmod 600 "$1"' sh "$client_home/.ssh/config"
new_login alt+t "Send SSH Key: $alias" "$remote" "$host" publickey "$public"
agent_keys=$(runuser -u "$client" -- env SSH_AUTH_SOCK="$agent_socket" ssh-add -l | wc -l)
((agent_keys == 9)) || fail "Test Keys left the agent with $agent_keys keys, not 9"
rm -f "$client_home/.ssh/config"

step="Write Config"
write_entry "$alias" "$key"
entry=$client_home/.ssh/config.d/$alias

step="Add the Line"
add_the_line
[[ "$(cat "$client_home/.ssh/config")" == "Include config.d/*" ]] || fail "~/.ssh/config is not the one line"

step="Test Config under a full agent"
# The agent still holds its nine keys: the entry offers the host's key alone.
new_login alt+o "SSH: $alias" "$remote" "$host" publickey "$public"

step="View Config"
press "$main" alt+v
terminal=$(window_titled "View SSH Config File: $entry")
close_terminal "$terminal"

step="a tunnel: the database"
# A service beside the host that answers one line to each connection: the
# forward reaches it through the host, as a database would be reached.
serve_a_line 127.0.0.5 5432 &
pids+=($!)
database_up() { timeout 5 bash -c "exec 3<>/dev/tcp/127.0.0.5/5432" 2>/dev/null; }
wait_for 30 "the database to listen" database_up

# With the entry's own key, which the server names by its fingerprint.
road_through_a_tunnel "$alias" 127.0.0.5:5432 "$work/sshd.log" \
    "Accepted publickey for $remote from 127.0.0.1 port [0-9]* ssh2: RSA $(fingerprint_of "$key.pub")"

step="Ed25519: the key type"
type_into_field h "$second_host"
press "$main" alt+y Down
alias=$remote-$second_host
key=$client_home/.ssh/$alias

step="Ed25519: Generate Key"
second_public=$(generate_key "$alias")
ssh-keygen -l -f "$key.pub" | grep -q "(ED25519)$" || fail "not an Ed25519 key: $(ssh-keygen -l -f "$key.pub")"

step="Ed25519: Send Key"
send_key_with_password "$alias" "$remote_home" "$second_public"

step="Ed25519: Test Keys"
new_login alt+t "Send SSH Key: $alias" "$remote" "$second_host" publickey "$second_public"

step="Ed25519: Write Config"
write_entry "$alias" "$key"

step="Ed25519: Test Config"
new_login alt+o "SSH: $alias" "$remote" "$second_host" publickey "$second_public"

step="a host without passwords: Generate Key"
# The only way in is the agent's first key: Send Key must still install the new one.
type_into_field u "$keyonly"
type_into_field h "$keyonly_host"
alias=$keyonly-$keyonly_host
keyonly_public=$(generate_key "$alias")

step="a host without passwords: Send Key"
press "$main" alt+s
terminal=$(window_titled "Send SSH Key: $alias")
installed_there() { grep -qF "$keyonly_public" "$keyonly_home/.ssh/authorized_keys"; }
wait_for 60 "ssh-copy-id to install the new key with the agent's key" installed_there
close_terminal "$terminal"
logged_in "$keyonly" "$keyonly_host" publickey "$agent_key" || fail "Send Key did not log in with the agent's key"

step="a host without passwords: Test Keys"
new_login alt+t "Send SSH Key: $alias" "$keyonly" "$keyonly_host" publickey "$keyonly_public"
import -window "$main" "$artifacts/main-window-at-the-end.png"

step="quit"
press "$main" ctrl+q
program_ended() { ! kill -0 "$kestrune_pid" 2>/dev/null; }
wait_for 30 "kestrune to quit" program_ended
wait "$kestrune_pid" || fail "kestrune exited with status $?"

step="evidence"
# Where passwords are taken, only the password (for Send Key) and the host's
# own keys logged in: never a key of the agent's.
for address in "$host" "$second_host"; do
    others=$(grep " at=$address:$port " "$evidence" |
        grep -vF -e "login user=$remote at=$address:$port method=password key= from=" \
            -e "login user=$remote at=$address:$port method=publickey key=$public from=" \
            -e "login user=$remote at=$address:$port method=publickey key=$second_public from=" || true)
    [[ -z "$others" ]] || fail "logins at $address with other keys than the host's own: $others"
done
! grep -q ":22 " "$evidence" || fail "a login on port 22"
echo "typical-road: passed; the server recorded:"
cat "$evidence"
