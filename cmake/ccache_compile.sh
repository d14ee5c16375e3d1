#!/bin/sh
# The compiler launcher: runs one compile through ccache ($1 is ccache, the rest
# the compile). A compile that makes a precompiled header also writes the
# header's checksum beside it (<header>.gch.sum or .pch.sum); with
# CCACHE_PCH_EXTSUM ccache then hashes that line for every file that uses the
# header instead of reading the whole header (150-200 MB with the sanitizers)
# each time. The old checksum goes first, so it never stands for a new header.
ccache=$1
shift
out=
prev=
for arg in "$@"; do
  [ "$prev" = -o ] && out=$arg
  prev=$arg
done
case $out in
  *.gch | *.pch) rm -f "$out.sum" ;;
  *) out= ;;
esac
"$ccache" "$@" || exit
if [ -n "$out" ]; then
  sha256sum "$out" | cut -d' ' -f1 > "$out.sum.tmp" && mv "$out.sum.tmp" "$out.sum"
fi
