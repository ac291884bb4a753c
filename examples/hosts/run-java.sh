# examples/hosts/run-java.sh: Notice.java, compiled and run against the installed module in the
# current folder:
#   PREFIX=/opt/sdkui sh examples/hosts/run-java.sh
set -eu
here=$(dirname "$0")
jar="${PREFIX:-/opt/sdkui}/share/java/sdkui.jar"
javac -cp "$jar" -d classes "$here/Notice.java"
# The jar loads libsdkui_jni.so from PREFIX/lib by itself; a jar copied elsewhere needs
# -Djava.library.path=PREFIX/lib.
java -cp "$jar:classes" Notice
