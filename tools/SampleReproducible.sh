#!/usr/bin/env bash
# Builds the sample game twice from the same sources into two fresh folders and fails unless
# both builds give the same bytes: SampleReproducible.sh <lnf_build_sample> <sample sources>.
set -euo pipefail
builder=$1
sources=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/lnfsample.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$builder" "$work/a" "$sources"
"$builder" "$work/b" "$sources"
if ! diff -r "$work/a" "$work/b"; then
  echo "SampleReproducible: two builds of the same sources differ" >&2
  exit 1
fi
echo "SampleReproducible: both builds are identical"
