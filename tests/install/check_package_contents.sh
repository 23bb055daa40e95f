#!/usr/bin/env bash
# Builds the Debian package from the build into a temporary folder and checks
# that it holds exactly the files the install rules put in place, under /usr,
# with the dependencies dpkg-shlibdeps found.
# Usage: check_package_contents.sh BUILD_DIR VERSION
set -euo pipefail
build_dir=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build_dir" --prefix /usr >/dev/null
(cd "$work/root" && find . -type f | sed 's#^\./#/#' | sort) >"$work/installed"

cpack --config "$build_dir/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    fail "cpack"
}
package=$(echo "$work"/package/zavo-calculator_"$version"_*.deb)
[ -f "$package" ] || fail "no zavo-calculator_${version}_*.deb"
dpkg-deb -c "$package" | awk '$1 !~ /^d/ { print $6 }' | sed 's#^\./#/#' | sort >"$work/packaged"
diff -u "$work/installed" "$work/packaged" || fail "the package and the install tree differ"

depends=$(dpkg-deb -f "$package" Depends)
for library in libc6 libqt6core6 libqt6widgets6 libqt6charts6; do
    [[ $depends == *"$library "* || $depends == *"$library," ]] || fail "Depends lacks $library: $depends"
done
echo "package holds the $(wc -l <"$work/packaged") installed files; Depends: $depends"
