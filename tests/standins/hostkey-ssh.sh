#!/usr/bin/env bash
# A stand-in for ssh as the host key check runs it, put first on PATH as
# "ssh". Each call's argument vector, program name first, each argument ended
# by NUL, goes to HOSTKEY_RECORD_DIR/NNN.argv where that is set (ssh-keygen,
# see recording-ssh-keygen.sh, numbers its calls in the same folder).
#
#   ssh -G ... [-p PORT] [USER@]HOST: prints "hostname HOST", "port PORT",
#     "userknownhostsfile $HOME/.ssh/known_hosts $HOME/.ssh/known_hosts2" and
#     "globalknownhostsfile $HOME/ssh_known_hosts", after the lines of
#     HOSTKEY_CONFIG_LINES (say "hostkeyalias roadhost"), which win, as ssh's
#     first value does. With HOSTKEY_CONFIG_ERROR set, says that on standard
#     error and exits 255.
#   -F FILE: copied to HOSTKEY_RECORD_DIR/hop_config where that is set.
#   a certificate probe (a HostKeyAlgorithms list of certificates): says, as
#     ssh -v does, that the host's certificate matched, signed by the
#     authority of fingerprint HOSTKEY_CERT_CA, where that is set; else that
#     no host key type matched.
#   a key probe (-o UserKnownHostsFile=FILE): says HOSTKEY_ERROR and exits 255
#     where it is set; sleeps a minute with HOSTKEY_HANG=1 (its process id in
#     HOSTKEY_RECORD_DIR/hanging.pid); else writes the
#     first key of HOSTKEY_OFFERS ("TYPE BASE64" lines, in the host's order)
#     whose type the -o HostKeyAlgorithms= list names (any, without one) into
#     FILE, under the name ssh keeps it as, and is refused the login, as ssh
#     is; without such a key, says that no host key type matched.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/record-argv.sh"
record_argv ssh "$@"

port=22 known= algorithms= destination= configure=
while (($#)); do
    case $1 in
    -G) configure=1 ;;
    -p) port=$2; shift ;;
    -J) shift ;;
    -F)
        # The configuration every hop reads, kept for the test to read.
        [[ -z "${HOSTKEY_RECORD_DIR:-}" ]] || cp "$2" "$HOSTKEY_RECORD_DIR/hop_config"
        shift
        ;;
    -o)
        case $2 in
        UserKnownHostsFile=*) known=${2#*=} ;;
        HostKeyAlgorithms=*) algorithms=${2#*=} ;;
        esac
        shift
        ;;
    -*) ;;
    *) [[ -n "$destination" ]] || destination=$1 ;;
    esac
    shift
done
host=${destination#*@}

config() {
    [[ -z "${HOSTKEY_CONFIG_LINES:-}" ]] || printf '%s\n' "$HOSTKEY_CONFIG_LINES"
    printf 'hostname %s\nport %s\n' "$host" "$port"
    printf 'userknownhostsfile %s/.ssh/known_hosts %s/.ssh/known_hosts2\n' "$HOME" "$HOME"
    printf 'globalknownhostsfile %s/ssh_known_hosts\n' "$HOME"
}

if [[ -n "$configure" ]]; then
    if [[ -n "${HOSTKEY_CONFIG_ERROR:-}" ]]; then
        echo "$HOSTKEY_CONFIG_ERROR" >&2
        exit 255
    fi
    config
    exit 0
fi

if [[ -n "${HOSTKEY_ERROR:-}" ]]; then
    echo "$HOSTKEY_ERROR" >&2
    exit 255
fi
if [[ "${HOSTKEY_HANG:-}" == 1 ]]; then
    echo $$ >"$HOSTKEY_RECORD_DIR/hanging.pid"
    exec sleep 60
fi

# A certificate probe: the host's certificate, signed by the authority of
# HOSTKEY_CERT_CA (a fingerprint) where that is set, as ssh -v says it.
if [[ "$algorithms" == *-cert-v01@openssh.com* ]]; then
    if [[ -n "${HOSTKEY_CERT_CA:-}" ]]; then
        echo "debug1: Server host certificate: ssh-ed25519-cert-v01@openssh.com SHA256:host, serial 0 ID \"gw\" CA ssh-ed25519 $HOSTKEY_CERT_CA valid forever" >&2
        echo "debug1: Host '[$host]:$port' is known and matches the ED25519-CERT host certificate." >&2
    else
        echo "Unable to negotiate with $host port $port: no matching host key type found." >&2
    fi
    echo "$destination: Permission denied (publickey)." >&2
    exit 255
fi

alias=$(config | awk '$1 == "hostkeyalias" { print $2; exit }')
if [[ -n "$alias" ]]; then
    name=$alias
elif [[ "$port" == 22 ]]; then
    name=$host
else
    name="[$host]:$port"
fi
wanted() {
    local type=$1
    [[ -z "$algorithms" ]] && return 0
    [[ "$type" == ssh-rsa ]] && [[ ",$algorithms," == *,rsa-sha2-512,* ]] && return 0
    [[ ",$algorithms," == *",$type,"* ]]
}
while read -r type key; do
    if [[ -n "$type" ]] && wanted "$type"; then
        printf '%s %s %s\n' "$name" "$type" "$key" >>"$known"
        echo "Warning: Permanently added '$name' (${type#ssh-}) to the list of known hosts." >&2
        echo "$destination: Permission denied (publickey,password)." >&2
        exit 255
    fi
done <"${HOSTKEY_OFFERS:-/dev/null}"
echo "Unable to negotiate with $host port $port: no matching host key type found. Their offer: ssh-ed25519" >&2
exit 255
