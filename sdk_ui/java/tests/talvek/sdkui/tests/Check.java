package talvek.sdkui.tests;

import java.util.ArrayList;
import java.util.List;

/** The test programs' checks: each failure is collected, and the program exits 1 if any. */
final class Check {
  private final List<String> failures = new ArrayList<>();
  private String current = "";

  void test(String name) {
    current = name;
  }

  void that(boolean condition, String what) {
    if (!condition) failures.add(current + ": " + what);
  }

  void equal(Object expected, Object actual, String what) {
    boolean same = expected == null ? actual == null : expected.equals(actual);
    if (!same) failures.add(current + ": " + what + ": expected " + expected + ", got " + actual);
  }

  int finish() {
    for (String f : failures) System.err.println("FAILED " + f);
    if (failures.isEmpty()) System.out.println("all checks passed");
    return failures.isEmpty() ? 0 : 1;
  }
}
