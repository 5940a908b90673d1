# Installs the two packages into a fresh minimal Debian (debootstrap's minbase) and runs
# them there: morvane-cli with no display library in the system, then morvane beside it.
# cmake -DBINARY_DIR=... -DOUT=... -DVERSION=... -P CheckPackagesInChroot.cmake
# It takes minutes and Debian's archive, so it runs only when MORVANE_CHROOT_TEST=1.
if(NOT "$ENV{MORVANE_CHROOT_TEST}" STREQUAL "1")
    message("SKIPPED: set MORVANE_CHROOT_TEST=1 to install the packages into a fresh system")
    return()
endif()
find_program(DEBOOTSTRAP debootstrap)
if(NOT DEBOOTSTRAP)
    message("SKIPPED: debootstrap is not installed")
    return()
endif()
file(STRINGS /etc/os-release codename REGEX "^VERSION_CODENAME=")
string(REPLACE "VERSION_CODENAME=" "" codename "${codename}")

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND cpack --config ${BINARY_DIR}/CPackConfig.cmake -G DEB -B ${OUT}/debs
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
    message(FATAL_ERROR "cpack failed:\n${out}")
endif()
set(root ${OUT}/root)
execute_process(COMMAND ${DEBOOTSTRAP} --variant=minbase ${codename} ${root} http://deb.debian.org/debian
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
    file(REMOVE_RECURSE ${OUT})
    message("SKIPPED: debootstrap cannot make a ${codename} system (is the archive reachable?):\n${out}")
    return()
endif()
file(COPY ${OUT}/debs/morvane-cli_${VERSION}_amd64.deb ${OUT}/debs/morvane_${VERSION}_amd64.deb DESTINATION ${root}/debs)
file(COPY /etc/resolv.conf DESTINATION ${root}/etc)

# Each step prints what it checks; the first that fails ends the script.
set(script [=[
set -e
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends /debs/morvane-cli_{version}_amd64.deb >/dev/null 2>&1
for library in libx11-6 libqt6gui6 libgl1 libxcb1; do
    if dpkg -s "$library" >/dev/null 2>&1; then echo "morvane-cli brought $library"; exit 1; fi
done
echo x > /tmp/a.txt
test "$(morvane-cli --with 'Insert:Text=x_,Where=prefix' /tmp/a.txt)" = "$(printf '/tmp/a.txt\tx_a.txt\tvalid')"
apt-get install -y -qq --no-install-recommends /debs/morvane_{version}_amd64.deb >/dev/null 2>&1
test "$(morvane --version)" = "morvane {version}"
status=0; env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM morvane 2>/dev/null || status=$?
test "$status" = 1
echo "both packages work"
]=])
string(REPLACE "{version}" "${VERSION}" script "${script}")
execute_process(COMMAND chroot ${root} /bin/sh -xc "${script}"
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(REMOVE_RECURSE ${OUT})
if(failed)
    message(FATAL_ERROR "in the fresh ${codename} system:\n${out}")
endif()
message("${out}")
