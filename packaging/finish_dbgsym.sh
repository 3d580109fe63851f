#!/bin/sh
# Mends the debug-symbol package CPack writes: its md5sums name the files by
# CPack's build path instead of their place in the package, and it has no
# documentation folder; Debian's own -dbgsym packages link theirs to the
# main package's (copyright, changelog). Usage: finish_dbgsym.sh FILE.ddeb
set -eu
ddeb=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -R "$ddeb" "$work/root"
package=$(dpkg-deb -f "$ddeb" Package)
main=${package%-dbgsym}
mkdir -p "$work/root/usr/share/doc"
ln -sfn "$main" "$work/root/usr/share/doc/$package"
(cd "$work/root" && find usr -type f -print0 | sort -z | xargs -0 md5sum > DEBIAN/md5sums)
dpkg-deb --root-owner-group -Zxz --build "$work/root" "$ddeb" >/dev/null
