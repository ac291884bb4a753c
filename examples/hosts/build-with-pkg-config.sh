# examples/hosts/build-with-pkg-config.sh: the C and C++ hosts, built with pkg-config and the
# compiler alone into the current folder:
#   PREFIX=/opt/sdkui sh examples/hosts/build-with-pkg-config.sh
set -eu
here=$(dirname "$0")
export PKG_CONFIG_PATH="${PREFIX:-/opt/sdkui}/lib/pkgconfig"
libdir=$(pkg-config --variable=libdir sdkui)
# -Wl,-rpath: the programs find libsdk_ui.so.0 where it is installed. Without it, run them with
# LD_LIBRARY_PATH="$libdir".
cc "$here/notice.c" $(pkg-config --cflags --libs sdkui) -Wl,-rpath,"$libdir" -o notice_c
c++ "$here/notice.cpp" $(pkg-config --cflags --libs sdkui-cpp) -Wl,-rpath,"$libdir" -o notice_cpp
