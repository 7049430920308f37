#!/usr/bin/env bash
# Installs the Debian packages that the build and tests need, when any is missing.
# With --rtf-opener (the run command) also a program that opens the RTF reports when the machine
# has none: xdg-open, through which the reports are opened, and LibreOffice Writer.
set -euo pipefail
pkgs=(cmake g++ make pkg-config libgtest-dev libgmock-dev qt6-base-dev libjpeg62-turbo-dev
      fonts-wqy-microhei mdbtools-dev locales python3 qt6-translations-l10n)

# Is there a program that xdg-open would open an RTF document with?
rtf_opener_present() {
  command -v xdg-open >/dev/null 2>&1 && command -v xdg-mime >/dev/null 2>&1 || return 1
  local type
  for type in application/rtf text/rtf; do
    [ -n "$(xdg-mime query default "$type" 2>/dev/null)" ] && return 0
  done
  return 1
}

if [ "${1:-}" = "--rtf-opener" ] && ! rtf_opener_present; then
  # xdg-open finds the program for a file type through file and the desktop files' cache
  pkgs+=(xdg-utils file desktop-file-utils libreoffice-writer)
fi

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
