#!/usr/bin/env bash
# Installs whichever of the project's Debian packages, and of those given as arguments, are missing.
# Without the right to, it names the command and fails. On other systems it leaves the tools to you.
set -euo pipefail

packages=(ca-certificates clang-format-14 cmake g++ libbenchmark-dev libgmock-dev libgtest-dev
          locales make ninja-build python3 "$@")

command -v dpkg-query >/dev/null || exit 0

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed* ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

if ((EUID == 0)); then
    as_root=(env)
elif sudo -n true 2>/dev/null; then
    as_root=(sudo -n env)
else
    echo "Some packages are missing. Install them with:" >&2
    echo "    sudo apt-get update && sudo apt-get install ${missing[*]}" >&2
    exit 1
fi

echo "Installing missing packages: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
