#!/usr/bin/env bash
# Put first on PATH as "ssh-keygen" beside hostkey-ssh.sh: records its
# argument vector as that stand-in does, in the same numbering, and runs the
# real /usr/bin/ssh-keygen with it.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/record-argv.sh"
record_argv ssh-keygen "$@"
exec /usr/bin/ssh-keygen "$@"
