package talvek.sdkui;

import java.net.URISyntaxException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.CodeSource;

/**
 * Loads the JNI library "sdkui_jni": from {@code java.library.path} when it is there, else from
 * where the installation put it beside sdkui.jar, so that a program run with the installed jar on
 * its class path needs no more.
 */
final class NativeLibrary {
  private static final String NAME = "sdkui_jni";

  private NativeLibrary() {}

  static void load() {
    try {
      System.loadLibrary(NAME);
      return;
    } catch (UnsatisfiedLinkError notOnPath) {
      Path installed = besideJar();
      if (installed != null && Files.isRegularFile(installed)) {
        // A failure here (a library it needs is missing) says which, in its own words.
        System.load(installed.toString());
        return;
      }
      UnsatisfiedLinkError error = new UnsatisfiedLinkError("no " + System.mapLibraryName(NAME)
          + " on java.library.path (" + System.getProperty("java.library.path") + ")"
          + (installed != null ? " nor at " + installed : "")
          + ": run java with -Djava.library.path=PREFIX/lib, the folder that holds it");
      error.initCause(notOnPath);
      throw error;
    }
  }

  /** The installed library for the jar this class came from; null when it came from no jar. */
  private static Path besideJar() {
    CodeSource source = NativeLibrary.class.getProtectionDomain().getCodeSource();
    if (source == null || source.getLocation() == null) return null;
    try {
      Path jar = Path.of(source.getLocation().toURI());
      if (!Files.isRegularFile(jar)) return null;
      return jar.getParent()
          .resolve(InstallLayout.LIBRARY_FROM_JAR)
          .resolve(System.mapLibraryName(NAME))
          .normalize();
    } catch (URISyntaxException | IllegalArgumentException | SecurityException e) {
      return null;
    }
  }
}
