#!/usr/bin/env bash
# A planted fault for the set-up check: a script that runs a program whose package the set-up
# does not install.
set -euo pipefail
echo ".tables" | @PROGRAM@ -batch "$1"
