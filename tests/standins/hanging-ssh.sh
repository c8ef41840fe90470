#!/bin/sh
# A stand-in for ssh that never answers, as ssh does when a Match exec command
# or a ProxyCommand hangs: it starts a child that waits, writes its own process
# id and the child's to $HANG_DIR/ssh.pid and $HANG_DIR/child.pid, and waits.
sleep 600 &
echo $! >"$HANG_DIR/child.pid.new" && mv "$HANG_DIR/child.pid.new" "$HANG_DIR/child.pid"
echo $$ >"$HANG_DIR/ssh.pid.new" && mv "$HANG_DIR/ssh.pid.new" "$HANG_DIR/ssh.pid"
wait
