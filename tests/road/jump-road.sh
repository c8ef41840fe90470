#!/usr/bin/env bash
# The road to a host that only a jump host reaches, with real programs only:
# the built kestrune and real terminals on an Xvfb display, the OpenSSH
# client tools, and two sshds, each in a network namespace of its own.
#
#   client (this script, kestrune, the terminals)  10.231.1.1
#     |  veth
#   bastion: sshd on port 22, key login, TCP forwarding   10.231.1.2 / 10.231.2.1
#     |  veth, no forwarding
#   target: sshd on port 922, passwords and keys   10.231.2.2
#
# The client has no route to the target. The user's own ~/.ssh/config names
# the bastion as "Host bastion", with the user's own key for it. In the form:
# the target's address, port 922, jump host "bastion". Generate Key, Send Key
# (typing the password), Test Keys, Write Config (adding the include line),
# Test Config and Connect (typing the password) must each reach the target
# through the bastion: the target's forced command records each login with
# the address it came from, which must be the bastion's. Between them, a
# tunnel through the bastion to a service on the target's own loopback. Then the target is
# rebuilt with a new host key: the host key dialog, asking through the
# bastion, says the key differs, refuses the old fingerprint, saves the new
# one, and Test Keys logs in again.
#
# Usage: jump-road.sh KESTRUNE_BINARY DRIVER_BINARY FORMS_DIR ARTIFACT_DIR
# Needs root (users, network namespaces, sshd); skipped, with exit status 77,
# without it.
set -euo pipefail
source "$(dirname "$0")/../lib/x11.sh"
source "$(dirname "$0")/../lib/accounts.sh"
source "$(dirname "$0")/../lib/road.sh"
# sshd and ssh refuse homes, keys and configurations that others may write.
umask 022

# The rest runs in a network namespace of its own: the client's.
enter_network_namespace jump-road "Xvfb xdotool xfce4-terminal sshd ssh-keygen ssh-copy-id unshare nsenter runuser \
    ip dbus-run-session import chpasswd python3" "$@"

binary=$(realpath "$1")
driver=$(realpath "$2")
forms=$(realpath "$3")
artifacts=$(realpath -m "$4")
mkdir -p "$artifacts"
: >"$artifacts/${0##*/}.host-key.log"

work=$(mktemp -d /tmp/kestrune-jump.XXXXXX)
chmod 755 "$work"
client=kjump-c$$
jumper=kjump-b$$
remote=kjump-t$$
client_home=$work/client
jumper_home=$work/bastion
remote_home=$work/target
evidence=$work/evidence/logins
password=jump-$$-Pw
client_address=10.231.1.1
bastion_address=10.231.1.2
bastion_inside=10.231.2.1
target=10.231.2.2
port=922
pids=()
step="set-up"

road_users=("$client" "$jumper" "$remote")
trap 'end_road jump-road $? "$work/bastion.log" "$work/target.log"' EXIT
trap 'exit 1' INT TERM

# start_host NAME CONFIG: starts sshd with CONFIG in a network and mount
# namespace of its own, with /run/sshd on a tmpfs there; it waits for the file
# WORK/NAME.ready, made once the namespace's links are set up. Sets host_pid,
# the process whose namespaces those are.
start_host() {
    local name=$1 config=$2
    unshare --net --mount --propagation private -- sh -c '
        mount -t tmpfs -o mode=0755,size=1m kestrune-jump-run /run && mkdir -m 0755 /run/sshd || exit 1
        ip link set lo up
        while [ ! -e "$1" ]; do sleep 0.1; done
        exec /usr/sbin/sshd -D -e -f "$2"' sh "$work/$name.ready" "$config" 2>"$work/$name.log" &
    host_pid=$!
    pids+=("$host_pid")
}

step="users"
useradd --no-create-home --home-dir "$client_home" --shell /bin/sh "$client"
useradd --no-create-home --home-dir "$jumper_home" --shell /bin/sh "$jumper"
useradd --no-create-home --home-dir "$remote_home" --shell /bin/sh "$remote"
usermod --password '*' "$jumper" # not locked, so sshd accepts key logins
echo "$remote:$password" | chpasswd
mkdir -p "$client_home/.ssh" "$client_home/run" "$jumper_home/.ssh" "$remote_home/.ssh" "$work/evidence" \
    "$work/app" "$work/sshd"
chmod 700 "$client_home/.ssh" "$client_home/run" "$jumper_home/.ssh" "$remote_home/.ssh"
chmod 1777 "$work/evidence"

step="servers"
ssh-keygen -q -t ed25519 -N '' -f "$work/sshd/host_key"
write_record_login "$work/record-login"
cat >"$work/sshd/bastion" <<EOF
ListenAddress $bastion_address:22
HostKey $work/sshd/host_key
PidFile none
AuthorizedKeysFile .ssh/authorized_keys
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
AllowUsers $jumper
AllowTcpForwarding yes
PermitTTY no
LogLevel VERBOSE
EOF
cat >"$work/sshd/target" <<EOF
ListenAddress $target:$port
HostKey $work/sshd/host_key
PidFile none
AuthorizedKeysFile .ssh/authorized_keys
PubkeyAuthentication yes
PasswordAuthentication yes
KbdInteractiveAuthentication no
UsePAM no
AllowUsers $remote
ExposeAuthInfo yes
ForceCommand $work/record-login
LogLevel VERBOSE
EOF
start_host bastion "$work/sshd/bastion"
bastion_pid=$host_pid
start_host target "$work/sshd/target"
target_pid=$host_pid

step="network"
# client -- bastion -- target, with no forwarding on the bastion: the client
# reaches the target only through the bastion's sshd.
ip link set lo up
ip link add kjc0 type veth peer name kjb0
ip link set kjb0 netns "$bastion_pid"
ip addr add "$client_address/24" dev kjc0
ip link set kjc0 up
nsenter --target "$bastion_pid" --net -- sh -c "
    ip addr add $bastion_address/24 dev kjb0 && ip link set kjb0 up &&
    ip link add kjb1 type veth peer name kjt0 && ip link set kjt0 netns $target_pid &&
    ip addr add $bastion_inside/24 dev kjb1 && ip link set kjb1 up &&
    sysctl -q -w net.ipv4.ip_forward=0"
nsenter --target "$target_pid" --net -- sh -c "ip addr add $target/24 dev kjt0 && ip link set kjt0 up"
touch "$work/bastion.ready" "$work/target.ready"

step="client account"
ssh-keygen -q -t ed25519 -N '' -C bastion-key -f "$client_home/.ssh/bastion_key"
cp "$client_home/.ssh/bastion_key.pub" "$jumper_home/.ssh/authorized_keys"
: >"$remote_home/.ssh/authorized_keys"
host_key=$(awk '{ print $1, $2 }' "$work/sshd/host_key.pub")
printf '%s %s\n[%s]:%s %s\n' "$bastion_address" "$host_key" "$target" "$port" "$host_key" \
    >"$client_home/.ssh/known_hosts"
# The user's own configuration, written by hand: the bastion, and no include line yet.
cat >"$client_home/.ssh/config" <<EOF
Host bastion
    HostName $bastion_address
    User $jumper
    IdentityFile ~/.ssh/bastion_key
    IdentitiesOnly yes
EOF
chmod 600 "$client_home/.ssh/config" "$client_home/.ssh/bastion_key" "$remote_home/.ssh/authorized_keys" \
    "$jumper_home/.ssh/authorized_keys"
chown -R "$client:" "$client_home"
chown -R "$jumper:" "$jumper_home"
chown -R "$remote:" "$remote_home"
cp "$binary" "$work/app/kestrune"
cp "$driver" "$work/app/hostkeydriver"
cp -r "$forms" "$work/app/ui"
chmod -R a+rX "$work/app"
bastion_up() { ssh-keyscan -t ed25519 "$bastion_address" >/dev/null 2>&1; }
wait_for 30 "the bastion's sshd to listen" bastion_up
target_up() { nsenter --target "$bastion_pid" --net -- ssh-keyscan -t ed25519 -p "$port" "$target" >/dev/null 2>&1; }
wait_for 30 "the target's sshd to listen" target_up
# The target is out of the client's reach but for the bastion.
if direct=$(runuser -u "$client" -- ssh -o BatchMode=yes -o ConnectTimeout=3 -p "$port" "$remote@$target" true 2>&1); then
    fail "the client reaches the target directly"
fi
[[ "$direct" == *"Network is unreachable"* ]] || fail "the target answered the client directly: $direct"

step="display"
start_xvfb "$work"
pids+=("$XVFB_PID")

step="start kestrune"
start_kestrune "$work/app"

step="fill the form"
type_into_field u "$remote"
type_into_field h "$target"
type_into_field p "$port"
type_into_field j bastion
alias=$remote-$target
key=$client_home/.ssh/$alias

step="Generate Key"
public=$(generate_key "$alias")

step="Send Key"
send_key_with_password "$alias" "$remote_home" "$public"
logged_in "$remote" "$target" password "" || fail "Send Key did not log in with the password"

step="Test Keys"
new_login alt+t "Send SSH Key: $alias" "$remote" "$target" publickey "$public"

step="Write Config"
write_entry "$alias" "$key" "    ProxyJump bastion"

step="Add the Line"
add_the_line

step="Test Config"
new_login alt+o "SSH: $alias" "$remote" "$target" publickey "$public"

step="a tunnel: the database"
# A service that the target alone reaches, on its own loopback.
serve_a_line 127.0.0.1 5432 nsenter --target "$target_pid" --net -- &
pids+=($!)
database_up() { nsenter --target "$target_pid" --net -- timeout 5 bash -c "exec 3<>/dev/tcp/127.0.0.1/5432" 2>/dev/null; }
wait_for 30 "the database to listen" database_up
road_through_a_tunnel "$alias" localhost:5432 "$work/target.log" \
    "Accepted publickey for $remote from $bastion_inside port [0-9]* ssh2: RSA $(fingerprint_of "$key.pub")"

step="Connect"
# ssh -J bastion -p 922 USER@HOST, as typed: no key of the host's, so the password.
new_login alt+c "SSH: $remote@$target" "$remote" "$target" password ""
import -window "$main" "$artifacts/jump-road.png"

step="rebuilt target: the old fingerprint"
old_fingerprint=$(fingerprint_of "$work/sshd/host_key.pub")
ssh-keygen -q -t ed25519 -N '' -f "$work/sshd/target_key"
new_fingerprint=$(fingerprint_of "$work/sshd/target_key.pub")
sed -i "s|^HostKey .*|HostKey $work/sshd/target_key|" "$work/sshd/target"
kill -HUP "$target_pid"
target_rebuilt() {
    nsenter --target "$bastion_pid" --net -- ssh-keyscan -t ed25519 -p "$port" "$target" 2>/dev/null |
        ssh-keygen -l -f - 2>/dev/null | grep -qF " $new_fingerprint "
}
wait_for 30 "the target to offer its new host key" target_rebuilt
known=$client_home/.ssh/known_hosts
cp "$known" "$work/known-before"
said=$(drive_host_key "$remote" "$target" "$port" bastion --paste "$old_fingerprint")
expect_said known "Known keys: | ED25519 $old_fingerprint" "$said"
expect_said offered "The host offers: | ED25519 $new_fingerprint" "$said"
expect_said verdict "The host's key differs from the one you trust. This happens when the host was rebuilt, and also when someone is in between: check the new fingerprint another way before you trust it." "$said"
expect_said trust disabled "$said"
cmp -s "$known" "$work/known-before" || fail "a wrong fingerprint changed $known"

step="rebuilt target: the new fingerprint"
said=$(drive_host_key "$remote" "$target" "$port" bastion --paste "$new_fingerprint" --trust)
expect_said status "Host key saved for [$target]:$port in $known; the earlier file is $known.old." "$said"
expect_said verdict "The host offers the key that you trust." "$said"
# The bastion's line stays as it was.
[[ "$(head -n 1 "$known")" == "$(head -n 1 "$work/known-before")" ]] || fail "the bastion's line changed"
cmp -s "$known.old" "$work/known-before" || fail "$known.old is not the earlier file"

step="rebuilt target: Test Keys"
new_login alt+t "Send SSH Key: $alias" "$remote" "$target" publickey "$public"

step="quit"
press "$main" ctrl+q
program_ended() { ! kill -0 "$kestrune_pid" 2>/dev/null; }
wait_for 30 "kestrune to quit" program_ended
wait "$kestrune_pid" || fail "kestrune exited with status $?"

step="evidence"
# Every login on the target came from the bastion, and the bastion let in the
# user's own bastion key each time.
logins=$(grep -c "^login " "$evidence")
# Send Key, Test Keys, Test Config, Connect, and Test Keys after the rebuild.
((logins == 5)) || fail "the target recorded $logins logins, not five"
! grep -v " from=$bastion_inside$" "$evidence" || fail "a login that did not come from the bastion"
bastion_logins=$(grep -c "Accepted publickey for $jumper " "$work/bastion.log" || true)
((bastion_logins >= logins)) || fail "the bastion let in the user $bastion_logins times for $logins logins"
grep -q "$(ssh-keygen -l -f "$client_home/.ssh/bastion_key.pub" | awk '{ print $2 }')" "$work/bastion.log" ||
    fail "the bastion did not record the user's bastion key"
echo "jump-road: passed; the target recorded:"
cat "$evidence"
