#!/bin/sh
# Installs the game, moves the installation to another folder, and clicks from its menu into the first game there.
# usage: installed.sh BUILD_DIR APP_TEST WORK_DIR [MOST_MIB]
set -eu
build=$1 app_test=$2 work=$3 most=${4:-}
rm -rf "$work"
cmake --install "$build" --prefix "$work/installed" > /dev/null
mv "$work/installed" "$work/moved"
game=$work/moved
test -f "$game/share/applications/nubba.desktop"
test -f "$game/share/icons/hicolor/256x256/apps/nubba.png"
appstreamcli validate --no-net "$game/share/metainfo/org.nubba.game.metainfo.xml" > /dev/null
bytes=$(du -sb "$game" | cut -f1)
echo "the installed game takes $((bytes / 1048576)) MiB"
test -z "$most" || test "$bytes" -le $((most * 1048576))
NUBBA=$game/bin/nubba xvfb-run --auto-servernum "--server-args=-screen 0 1280x720x24 -noreset" \
  "$app_test" --gtest_brief=1 --gtest_filter='*FirstGame*'
rm -rf "$work"
