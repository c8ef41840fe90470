#!/usr/bin/env bash
# The typical road, end to end, with real programs only: the built kestrune
# on an Xvfb display, the real xfce4-terminal, the OpenSSH client tools, and an
# sshd on loopback inside a network namespace of its own.
#
# A user fills the form, generates a key (answering ssh-keygen in the
# terminal), tests key login before the key is on the host (it must fail),
# sends it with ssh-copy-id, tests key login again, writes the entry with the
# key named, logs in through the alias, and views the entry. The server's
# forced command records who logged in, on which port and with which key: that
# record, not the terminal's pixels, is the evidence.
#
# The server listens on port 922 only, so a key sent to port 22 goes nowhere,
# and an ssh-agent holds another key that the server accepts (the one
# ssh-copy-id logs in with to install the new key), so a key test that does
# not use the host's key alone would pass without it.
#
# Usage: typical-road.sh KESTRUNE_BINARY FORMS_DIR ARTIFACT_DIR
# Needs root (users, a network namespace, sshd); skipped, with exit
# status 77, without it.
set -euo pipefail
source "$(dirname "$0")/../lib/x11.sh"
source "$(dirname "$0")/../lib/accounts.sh"
# sshd and ssh refuse homes, keys and configurations that others may write.
umask 022

if [[ -z "${KESTRUNE_ROAD_IN_NAMESPACE:-}" ]]; then
    if ((EUID != 0)); then
        # ctest reports this exit status as a skipped test.
        echo "typical-road: skipped: needs root (it adds users and a network namespace)"
        exit 77
    fi
    for tool in Xvfb xdotool xfce4-terminal sshd ssh-keygen ssh-copy-id ssh-agent ssh-add unshare runuser \
        dbus-run-session import; do
        command -v "$tool" >/dev/null || [[ -x "/usr/sbin/$tool" ]] ||
            { echo "typical-road: $tool is missing" >&2; exit 1; }
    done
    # Everything below runs in a network namespace that ends with this script.
    export KESTRUNE_ROAD_IN_NAMESPACE=1
    exec unshare --net --fork -- "$0" "$@"
fi

binary=$(realpath "$1")
forms=$(realpath "$2")
artifacts=$(realpath -m "$3")
mkdir -p "$artifacts"

work=$(mktemp -d /tmp/kestrune-road.XXXXXX)
chmod 755 "$work"
client=kroad-c$$
remote=kroad-r$$
client_home=$work/client
remote_home=$work/remote
evidence=$work/evidence/logins
host=127.0.0.1
port=922
alias=$remote-$host
key=$client_home/.ssh/$alias
pids=()
step="set-up"

cleanup() {
    local status=$?
    if ((status != 0)); then
        echo "typical-road: FAILED at step: $step" >&2
        echo "--- logins the server recorded:" >&2
        cat "$evidence" >&2 2>/dev/null || echo "(none)" >&2
        echo "--- sshd log (last lines):" >&2
        tail -n 30 "$work/sshd.log" >&2 2>/dev/null || true
        echo "--- kestrune output:" >&2
        tail -n 30 "$work/kestrune.log" >&2 2>/dev/null || true
    fi
    for user in "$client" "$remote"; do
        remove_user "$user" || status=1
    done
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

no_terminal_left() {
    ! pgrep -u "$client" -x xfce4-terminal >/dev/null
}

# Closes a terminal window, and waits until its process (the blocking launch) has ended.
close_terminal() {
    xdotool windowclose "$1" 2>/dev/null || true
    wait_for 30 "the terminal to exit after its window closed" no_terminal_left
}

type_into_field() {
    local mnemonic=$1 text=$2
    press "$main" "alt+$mnemonic" ctrl+a BackSpace
    xdotool type --delay 20 -- "$text"
}

logins_with() {
    local public=$1 login_port=$2
    grep -qF "user=$remote port=$login_port key=$public" "$evidence" 2>/dev/null
}

step="network namespace"
ip link set lo up

step="users"
useradd --no-create-home --home-dir "$client_home" --shell /bin/sh "$client"
useradd --no-create-home --home-dir "$remote_home" --shell /bin/sh "$remote"
usermod --password '*' "$remote" # not locked, so sshd accepts key logins
mkdir -p "$client_home/.ssh" "$client_home/run" "$remote_home/.ssh" "$work/evidence" "$work/app" "$work/sshd"
chmod 700 "$client_home/.ssh" "$client_home/run" "$remote_home/.ssh"
chmod 1777 "$work/evidence"

step="server"
ssh-keygen -q -t ed25519 -N '' -f "$work/sshd/host_key"
cat >"$work/record-login" <<EOF
#!/bin/sh
# Forced command: records the login, then runs what the client asked for.
key=\$(awk '\$1 == "publickey" { print \$3 }' "\$SSH_USER_AUTH")
echo "login user=\$(id -un) port=\${SSH_CONNECTION##* } key=\$key" >>"$evidence"
if [ -n "\$SSH_ORIGINAL_COMMAND" ]; then
    exec /bin/sh -c "\$SSH_ORIGINAL_COMMAND"
fi
echo "Logged in to the test server as \$(id -un)."
EOF
chmod 755 "$work/record-login"
cat >"$work/sshd/config" <<EOF
ListenAddress $host
Port $port
HostKey $work/sshd/host_key
PidFile $work/sshd/pid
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
# sshd needs its privilege separation folder /run/sshd, which the machine
# may lack: it gets one on a tmpfs over /run in a mount namespace of its own,
# and the machine's /run stays as it is.
unshare --mount --propagation private -- sh -c \
    'mount -t tmpfs -o mode=0755,size=1m kestrune-road-run /run && mkdir -m 0755 /run/sshd && exec "$@"' sshd \
    /usr/sbin/sshd -D -e -f "$work/sshd/config" 2>"$work/sshd.log" &
pids+=($!)

step="client account"
# ssh-copy-id logs in once with a bootstrap key the server trusts, held by the
# client's agent, to install the new one; every other login must show the new
# key, never this one.
mkdir -p "$work/agent"
ssh-keygen -q -t ed25519 -N '' -C bootstrap -f "$work/agent/bootstrap"
cp "$work/agent/bootstrap.pub" "$remote_home/.ssh/authorized_keys"
bootstrap=$(awk '{ print $2 }' "$work/agent/bootstrap.pub")
host_key=$(awk '{ print $1, $2 }' "$work/sshd/host_key.pub")
printf '%s %s\n[%s]:%s %s\n' "$host" "$host_key" "$host" "$port" "$host_key" >"$client_home/.ssh/known_hosts"
# No ~/.ssh/config, as on a fresh account: Write Config offers the line.
chmod 600 "$remote_home/.ssh/authorized_keys"
chown -R "$client:" "$client_home" "$work/agent"
chown -R "$remote:" "$remote_home"
cp "$binary" "$work/app/kestrune"
cp -r "$forms" "$work/app/ui"
chmod -R a+rX "$work/app"
server_up() { ssh-keyscan -t ed25519 -p "$port" "$host" >/dev/null 2>&1; }
wait_for 30 "sshd to listen" server_up

step="agent"
agent_socket=$client_home/run/agent.socket
runuser -u "$client" -- ssh-agent -a "$agent_socket" >/dev/null
runuser -u "$client" -- env SSH_AUTH_SOCK="$agent_socket" ssh-add -q "$work/agent/bootstrap"

step="display"
start_xvfb "$work"
pids+=("$XVFB_PID")

step="start kestrune"
(cd "$work/app" && exec runuser -u "$client" -- env -i HOME="$client_home" USER="$client" LOGNAME="$client" \
    PATH=/usr/local/bin:/usr/bin:/bin DISPLAY="$DISPLAY" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
    XDG_RUNTIME_DIR="$client_home/run" SSH_AUTH_SOCK="$agent_socket" dbus-run-session -- ./kestrune) \
    >"$work/kestrune.log" 2>&1 &
kestrune_pid=$!
pids+=("$kestrune_pid")
main=$(window_titled "Kestrune")

step="fill the form"
type_into_field u "$remote"
type_into_field h "$host"
type_into_field p "$port"
sleep 0.5
import -window "$main" "$artifacts/main-window.png"

step="Generate Key"
press "$main" alt+g
terminal=$(window_titled "Generate SSH Keys: $alias")
# ssh-keygen asks twice for a passphrase (empty here) and drops keys typed
# before its prompt, so answer until the key pair is there.
key_written() {
    [[ -s "$key.pub" && -s "$key" ]] && return 0
    press "$terminal" Return
    sleep 0.5
    return 1
}
wait_for 60 "ssh-keygen to write $key" key_written
close_terminal "$terminal"
public=$(awk '{ print $2 }' "$key.pub")
[[ -n "$public" && "$public" != "$bootstrap" ]] || fail "no new public key in $key.pub"

step="Test Keys before Send Key"
# The key is not on the host yet: ssh must give up, and log in with no key at
# all, though the agent holds one that the server accepts.
attempts() { grep -c "Connection closed by authenticating user $remote" "$work/sshd.log" || true; }
attempts_before=$(attempts)
press "$main" alt+t
terminal=$(window_titled "Send SSH Key: $alias")
attempt_ended() { (($(attempts) > attempts_before)) && ! pgrep -u "$client" -x ssh >/dev/null; }
wait_for 60 "the key test to be refused by the server" attempt_ended
close_terminal "$terminal"
[[ ! -s "$evidence" ]] || fail "Test Keys logged in before the key was sent: $(cat "$evidence")"

step="Send Key"
press "$main" alt+s
terminal=$(window_titled "Send SSH Key: $alias")
key_installed() { grep -qF "$public" "$remote_home/.ssh/authorized_keys"; }
wait_for 60 "ssh-copy-id to install the new key on the server" key_installed
close_terminal "$terminal"

step="Test Keys"
press "$main" alt+t
terminal=$(window_titled "Send SSH Key: $alias")
wait_for 60 "a login with the new key on port $port" logins_with "$public" "$port"
close_terminal "$terminal"

step="Write Config"
# The key box is ticked from the start.
press "$main" alt+w
entry=$client_home/.ssh/config.d/$alias
entry_written() { grep -qx "    IdentityFile $key" "$entry" 2>/dev/null; }
wait_for 30 "the entry $entry naming the key" entry_written

step="Add the Line"
# ssh does not read the entry yet: the dialog says so and offers the line.
include=$(window_titled "Kestrune: Host Entry Not Reached")
press "$include" alt+a
wait_for 30 "the dialog to close once ssh reaches the entry" window_gone "Kestrune: Host Entry Not Reached"
[[ "$(cat "$client_home/.ssh/config")" == "Include config.d/*" ]] || fail "~/.ssh/config is not the one line"
[[ "$(stat -c '%a %U' "$client_home/.ssh/config")" == "600 $client" ]] || fail "~/.ssh/config: $(stat -c '%a %U' "$client_home/.ssh/config")"

step="Test Config"
# ssh offers an agent's keys before the entry's IdentityFile: empty the agent,
# so that the login through the alias shows the key that the entry names.
runuser -u "$client" -- env SSH_AUTH_SOCK="$agent_socket" ssh-add -q -D
logins_before=$(grep -c "key=$public" "$evidence")
press "$main" alt+o
terminal=$(window_titled "SSH: $alias")
login_through_alias() { (($(grep -c "user=$remote port=$port key=$public" "$evidence") > logins_before)); }
wait_for 60 "a login through the alias with the new key on port $port" login_through_alias
close_terminal "$terminal"

step="View Config"
press "$main" alt+v
terminal=$(window_titled "View SSH Config File: $entry")
close_terminal "$terminal"

step="quit"
press "$main" Escape
program_ended() { ! kill -0 "$kestrune_pid" 2>/dev/null; }
wait_for 30 "kestrune to quit" program_ended
wait "$kestrune_pid" || fail "kestrune exited with status $?"

step="evidence"
# The one login with the bootstrap key is ssh-copy-id's, on the host's port.
bootstrap_logins=$(grep -c "key=$bootstrap" "$evidence" || true)
((bootstrap_logins == 1)) || fail "the agent's key logged in $bootstrap_logins times, not once for Send Key"
grep -q "port=$port key=$bootstrap" "$evidence" || fail "Send Key did not log in on port $port"
! grep -qv "port=$port " "$evidence" || fail "a login on a port other than $port"
echo "typical-road: passed; the server recorded:"
cat "$evidence"
