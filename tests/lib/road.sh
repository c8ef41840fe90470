# Helpers for the roads that drive the real kestrune, real terminals and a
# real sshd. Source x11.sh first. The caller sets main (the main window),
# client and client_home (the account kestrune runs as), evidence (the file
# the servers' forced command appends to), port and password.

# write_record_login FILE: writes the forced command that records each login
# (the user, the server's address and port, the method, the key and the
# client's address), then runs what the client asked for.
write_record_login() {
    cat >"$1" <<EOF
#!/bin/sh
method=\$(awk 'NR == 1 { print \$1 }' "\$SSH_USER_AUTH")
key=\$(awk '\$1 == "publickey" { print \$3 }' "\$SSH_USER_AUTH")
set -- \$SSH_CONNECTION
echo "login user=\$(id -un) at=\$3:\$4 method=\$method key=\$key from=\$1" >>"$evidence"
if [ -n "\$SSH_ORIGINAL_COMMAND" ]; then
    exec /bin/sh -c "\$SSH_ORIGINAL_COMMAND"
fi
echo "Logged in to the test server as \$(id -un)."
EOF
    chmod 755 "$1"
    # Each remote user's forced command appends to it.
    : >"$evidence"
    chmod 666 "$evidence"
}

# logged_in USER ADDRESS METHOD KEY: whether the server recorded such a login
# at ADDRESS:$port (KEY empty for a password).
logged_in() {
    grep -qF "login user=$1 at=$2:$port method=$3 key=$4 from=" "$evidence" 2>/dev/null
}

logins_like() {
    grep -cF "login user=$1 at=$2:$port method=$3 key=$4 from=" "$evidence" 2>/dev/null || true
}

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

# type_password WINDOW: types the password and Return into the terminal. A
# prompt drops what was typed before it showed: callers type again until the
# effect is there.
type_password() {
    xdotool windowfocus --sync "$1" 2>/dev/null || return 0
    xdotool type --delay 10 -- "$password"
    xdotool key Return
}

# generate_key ALIAS: Generate Key for the form, answering ssh-keygen, and
# prints the new public key.
generate_key() {
    local alias=$1 terminal
    local key=$client_home/.ssh/$alias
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
    awk '{ print $2 }' "$key.pub"
}

# send_key_with_password ALIAS HOME PUBLIC: Send Key, typing the password at
# its prompt until the key is in HOME/.ssh/authorized_keys on the host.
send_key_with_password() {
    local alias=$1 home=$2 public=$3 terminal
    press "$main" alt+s
    terminal=$(window_titled "Send SSH Key: $alias")
    installed() {
        grep -qF "$public" "$home/.ssh/authorized_keys" && return 0
        type_password "$terminal"
        sleep 1
        return 1
    }
    wait_for 90 "the password prompt of ssh-copy-id, and the key installed on the host" installed
    close_terminal "$terminal"
}

# new_login KEYS TITLE USER ADDRESS METHOD KEY: the action that the keys press
# logs in once more as USER at ADDRESS, by METHOD with KEY (empty for a
# password, which it types).
new_login() {
    local keys=$1 title=$2 user=$3 address=$4 method=$5 key=$6 terminal before
    before=$(logins_like "$user" "$address" "$method" "$key")
    press "$main" "$keys"
    terminal=$(window_titled "$title")
    one_more() {
        (($(logins_like "$user" "$address" "$method" "$key") > before)) && return 0
        [[ "$method" != password ]] || type_password "$terminal"
        sleep 0.5
        return 1
    }
    wait_for 60 "a login by $user at $address:$port by $method" one_more
    close_terminal "$terminal"
}

# write_entry ALIAS KEY LINE...: Write Config, with the key box ticked as it
# is from the start; the entry must name the key, and hold each LINE.
write_entry() {
    local entry=$client_home/.ssh/config.d/$1 key=$2
    shift 2
    local lines=("    IdentityFile $key" "    IdentitiesOnly yes" "$@")
    press "$main" alt+w
    entry_written() {
        local line
        for line in "${lines[@]}"; do
            grep -qxF -- "$line" "$entry" 2>/dev/null || return 1
        done
    }
    wait_for 30 "the entry $entry naming the key" entry_written
}

# add_the_line: the dialog says that ssh does not read the entry yet, and
# Add the Line puts the include line first in ~/.ssh/config.
add_the_line() {
    local include
    include=$(window_titled "Kestrune: Host Entry Not Reached")
    press "$include" alt+a
    wait_for 30 "the dialog to close once ssh reaches the entry" window_gone "Kestrune: Host Entry Not Reached"
    [[ "$(head -n 1 "$client_home/.ssh/config")" == "Include config.d/*" ]] ||
        fail "~/.ssh/config does not begin with the include line"
    [[ "$(stat -c '%a %U' "$client_home/.ssh/config")" == "600 $client" ]] ||
        fail "~/.ssh/config: $(stat -c '%a %U' "$client_home/.ssh/config")"
}

# enter_network_namespace NAME TOOLS ARGUMENT...: run at the top of a road.
# Without root it reports the road skipped (exit 77, which ctest counts as
# such); without one of TOOLS it fails; else it runs the script again, with
# the ARGUMENTs, in a network namespace that ends with it.
enter_network_namespace() {
    local name=$1 tools=$2 tool
    shift 2
    [[ -z "${KESTRUNE_ROAD_IN_NAMESPACE:-}" ]] || return 0
    if ((EUID != 0)); then
        echo "$name: skipped: needs root (it adds users and network namespaces)"
        exit 77
    fi
    for tool in $tools; do
        command -v "$tool" >/dev/null || [[ -x "/usr/sbin/$tool" ]] || { echo "$name: $tool is missing" >&2; exit 1; }
    done
    export KESTRUNE_ROAD_IN_NAMESPACE=1
    exec unshare --net --fork -- "$0" "$@"
}

# start_kestrune FOLDER VARIABLE=VALUE...: starts ./kestrune in FOLDER as
# $client, with a D-Bus session of its own and the variables given, logging
# to $work/kestrune.log; sets kestrune_pid and main, its window.
start_kestrune() {
    local folder=$1
    shift
    (cd "$folder" && exec runuser -u "$client" -- env -i HOME="$client_home" USER="$client" LOGNAME="$client" \
        PATH=/usr/local/bin:/usr/bin:/bin DISPLAY="$DISPLAY" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
        XDG_RUNTIME_DIR="$client_home/run" "$@" dbus-run-session -- ./kestrune) >"$work/kestrune.log" 2>&1 &
    kestrune_pid=$!
    pids+=("$kestrune_pid")
    main=$(window_titled "Kestrune")
}

# end_road NAME STATUS LOG...: how a road ends, from its EXIT trap. After a
# failure it says at which $step, and shows the logins recorded, the last
# lines of each LOG and kestrune's output, and a screenshot in $artifacts.
# Then it removes the users in road_users, ends the processes in pids (a
# server's namespaces end with it, with every address and link in them) and
# removes $work, and exits with STATUS (1 where a user could not be removed).
end_road() {
    local name=$1 status=$2 log user pid
    shift 2
    if ((status != 0)); then
        echo "$name: FAILED at step: $step" >&2
        echo "--- logins the server recorded:" >&2
        cat "$evidence" >&2 2>/dev/null || echo "(none)" >&2
        for log in "$@"; do
            echo "--- ${log##*/} (last lines):" >&2
            tail -n 40 "$log" >&2 2>/dev/null || true
        done
        echo "--- kestrune output:" >&2
        tail -n 30 "$work/kestrune.log" >&2 2>/dev/null || true
        if [[ -n "${DISPLAY:-}" ]]; then
            import -window root "$artifacts/$name-failed.png" 2>/dev/null || true
        fi
    fi
    for user in "${road_users[@]}"; do
        remove_user "$user" || status=1
    done
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
    exit "$status"
}

# drive_host_key USER HOST PORT JUMP ARGUMENT...: runs the host key driver
# (hostkeydriver, copied to $work/app) as $client, offscreen, and prints what
# the dialog said; it is kept in $artifacts/ROAD.host-key.log too, under $step.
drive_host_key() {
    local said
    said=$(cd "$work/app" && runuser -u "$client" -- env -i HOME="$client_home" USER="$client" LOGNAME="$client" \
        PATH=/usr/local/bin:/usr/bin:/bin LANG="${DRIVER_LANG:-C.UTF-8}" QT_QPA_PLATFORM=offscreen \
        XDG_RUNTIME_DIR="$client_home/run" ./hostkeydriver "$@" 2>>"$work/driver.log") ||
        fail "the host key driver ended with status $?: $said"
    printf '=== %s (%s)\n%s\n' "$step" "$*" "$said" >>"$artifacts/${0##*/}.host-key.log"
    printf '%s\n' "$said"
}

# said_line WHAT TEXT SAID: whether the driver's output SAID has the line
# "WHAT: TEXT", the last one if it said WHAT more than once.
said_line() {
    [[ "$(grep "^$1: " <<<"$3" | tail -n 1)" == "$1: $2" ]]
}

# expect_said WHAT TEXT SAID: fails unless said_line.
expect_said() {
    said_line "$@" || fail "expected \"$1: $2\"; the dialog said:
$3"
}

# fingerprint_of PUBLIC_KEY_FILE
fingerprint_of() {
    ssh-keygen -l -f "$1" | awk '{ print $2 }'
}

# start_sshd CONFIG LOG: starts sshd -D with CONFIG, its messages to LOG, and
# adds it to pids; sets sshd_pid, which is sshd's own (SIGHUP makes it read
# CONFIG and its host keys again). sshd needs its privilege separation folder
# /run/sshd, which the machine may lack: it gets one on a tmpfs over /run in
# a mount namespace of its own, and the machine's /run stays as it is.
start_sshd() {
    unshare --mount --propagation private -- sh -c \
        'mount -t tmpfs -o mode=0755,size=1m kestrune-road-run /run && mkdir -m 0755 /run/sshd && exec "$@"' sshd \
        /usr/sbin/sshd -D -e -f "$1" 2>"$2" &
    sshd_pid=$!
    pids+=("$sshd_pid")
}

# serve_a_line ADDRESS PORT [PREFIX...]: listens on ADDRESS:PORT and writes
# "the database of the road" to each client; runs until it is killed. PREFIX
# is a command that runs it (nsenter into a host's namespace, say).
serve_a_line() {
    local address=$1 service_port=$2
    shift 2
    exec "$@" python3 -c '
import socket, sys
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind((sys.argv[1], int(sys.argv[2])))
s.listen()
while True:
    c, _ = s.accept()
    c.sendall(b"the database of the road\n")
    c.close()
' "$address" "$service_port"
}

# road_through_a_tunnel ALIAS SERVICE LOG ACCEPTED: the form names the entry
# ALIAS, which ssh reaches; Forwards gets -L 2354:SERVICE, and Write Config
# (answering Replace) must write the entry's tunnel. With the form kept
# usable, Open Tunnel must log in (a new line matching the pattern ACCEPTED
# in the server's LOG) and reach the service (serve_a_line) through
# 127.0.0.1:2354; a second Open Tunnel opens no window, a second tunnel from
# the command line ends at once with ssh's message while the first stays,
# and closing the window frees the port. Leaves the box and the field as
# they were.
road_through_a_tunnel() {
    local alias=$1 service=$2 log=$3 accepted=$4 entry replace tunnel_window tunnels accepted_before second
    entry=$client_home/.ssh/config.d/$alias
    local tunnel_port=2354
    through_tunnel() { timeout 5 bash -c "exec 3<>/dev/tcp/127.0.0.1/$tunnel_port && head -n 1 <&3" 2>/dev/null || true; }
    answers() { [[ "$(through_tunnel)" == "the database of the road" ]]; }
    port_free() { ! timeout 5 bash -c "exec 3<>/dev/tcp/127.0.0.1/$tunnel_port" 2>/dev/null; }
    logins_accepted() { grep -c -- "$accepted" "$log" || true; }

    step="a tunnel: Write Config with Forwards"
    type_into_field f "-L $tunnel_port:$service"
    press "$main" alt+w
    replace=$(window_titled "Kestrune: Replace Host Entry?")
    press "$replace" alt+r
    tunnel_written() { grep -qxF "    LocalForward $tunnel_port $service" "$entry"; }
    wait_for 30 "the entry's tunnel with its forward" tunnel_written
    grep -qxF "Host $alias-tunnel" "$entry" || fail "no tunnel block in $entry: $(cat "$entry")"
    cp "$entry" "$artifacts/${0##*/}.entry-with-a-tunnel"
    local resolved
    resolved=$(ssh -G -F "$entry" "$alias")
    ! grep -q "^localforward " <<<"$resolved" || fail "the alias itself opens a forward"
    resolved=$(ssh -G -F "$entry" "$alias-tunnel")
    grep -q "^localforward $tunnel_port " <<<"$resolved" || fail "the tunnel opens no forward"

    step="a tunnel: Open Tunnel"
    # Beside other windows: the box keeps the form usable.
    press "$main" alt+k
    accepted_before=$(logins_accepted)
    press "$main" alt+n
    tunnel_window=$(window_titled "Tunnel: $alias")
    wait_for 60 "the forwarded port to reach the service" answers
    (($(logins_accepted) > accepted_before)) || fail "the tunnel logged in otherwise than \"$accepted\""
    echo "${0##*/}: through the tunnel: $(through_tunnel)"

    step="a tunnel: a second one"
    # Refused by Kestrune: still one window.
    press "$main" alt+n
    sleep 1
    tunnels=$(xdotool search --name "^Tunnel: $alias\$" 2>/dev/null | wc -l)
    ((tunnels == 1)) || fail "$tunnels tunnel windows for $alias"
    # ssh itself, typed beside it, cannot take the port, and ends at once.
    if second=$(timeout 30 runuser -u "$client" -- env -i HOME="$client_home" PATH=/usr/bin:/bin \
        ssh -o BatchMode=yes "$alias-tunnel" 2>&1); then
        fail "a second tunnel opened: $second"
    fi
    grep -q "Could not request local forwarding" <<<"$second" || fail "the second tunnel said: $second"
    echo "${0##*/}: a second tunnel, from the command line: $second"
    answers || fail "the first tunnel ended with the second"

    step="a tunnel: closing its window"
    close_terminal "$tunnel_window"
    wait_for 30 "the forwarded port to be free" port_free
    press "$main" alt+k alt+f ctrl+a BackSpace
}
