package talvek.sdkui.tests;

import java.math.BigInteger;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import talvek.sdkui.MethodCodec;

/**
 * The Java codec against the C++ codec's bytes (the file written by codec_vectors): each value
 * written here gives the same bytes, and the C++ bytes read back as the same value. Then what the
 * reader must refuse.
 */
public final class CodecTest {
  public static void main(String[] args) throws Exception {
    Check check = new Check();
    Map<String, String> cpp = new HashMap<>();
    for (String line : Files.readAllLines(Path.of(args[0]), StandardCharsets.UTF_8)) {
      String[] parts = line.split(" ");
      cpp.put(parts[0], parts.length > 1 ? parts[1] : "");
    }

    Map<String, Object> values = new LinkedHashMap<>();
    values.put("null", null);
    values.put("true", true);
    values.put("false", false);
    values.put("int5", 5L);
    values.put("intMinus1", -1L);
    values.put("long", 1L << 40);
    values.put("longMin", Long.MIN_VALUE);
    values.put("double", 2.5);
    values.put("text", "ok");
    values.put("textUnicode", "h\u00e9llo \uD83C\uDFAE");
    values.put("textLong", "x".repeat(300));
    values.put("bytes", new byte[] {1, 2, (byte) 255});
    values.put("ints", new int[] {1, -2, 3});
    values.put("longs", new long[] {1, 1L << 50});
    values.put("doubles", new double[] {0.5, -1.25});
    values.put("floats", new float[] {0.5f, 2.0f});
    values.put("list", Arrays.asList(1L, "a", null, 0.25));
    Map<String, Object> map = new LinkedHashMap<>();
    map.put("heading", "Update ready");
    map.put("count", 3L);
    map.put("flag", true);
    values.put("map", map);

    for (Map.Entry<String, Object> e : values.entrySet()) {
      check.test("value " + e.getKey());
      String expected = cpp.get(e.getKey());
      check.that(expected != null, "the C++ side wrote this value");
      if (expected == null) continue;
      check.equal(expected, hex(MethodCodec.encodeValue(e.getValue())), "the bytes written");
      Object read = MethodCodec.decodeValue(unhex(expected));
      check.that(same(e.getValue(), read), "the value read back: " + describe(read));
    }

    check.test("a call");
    Map<String, Object> state = new LinkedHashMap<>();
    state.put("status", 1.5);
    check.equal(cpp.get("call"), hex(MethodCodec.encodeMethodCall("NoticeScreen.setState", state)),
        "the bytes written");
    MethodCodec.Call call = MethodCodec.decodeMethodCall(unhex(cpp.get("call")));
    check.equal("NoticeScreen.setState", call.method, "the method");
    check.that(same(state, call.argument), "the argument");

    check.test("envelopes");
    check.equal(cpp.get("success"), hex(MethodCodec.encodeSuccess(null)), "success");
    check.equal(cpp.get("error"), hex(MethodCodec.encodeError("bad", "it went wrong", 7L)), "error");
    MethodCodec.Envelope error = MethodCodec.decodeEnvelope(unhex(cpp.get("error")));
    check.equal(MethodCodec.Envelope.Kind.ERROR, error.kind, "the kind");
    check.equal("bad", error.errorCode, "the code");
    check.equal("it went wrong", error.errorMessage, "the message");
    check.equal(7L, error.errorDetails, "the details");
    check.equal(MethodCodec.Envelope.Kind.NOT_HANDLED, MethodCodec.decodeEnvelope(new byte[0]).kind,
        "no bytes");

    check.test("integers beyond 64 bits");
    BigInteger big = BigInteger.ONE.shiftLeft(70).negate();
    check.equal(big, MethodCodec.decodeValue(MethodCodec.encodeValue(big)), "round trip");
    check.equal(5L, MethodCodec.decodeValue(MethodCodec.encodeValue(BigInteger.valueOf(5))),
        "a small one is an integer");

    check.test("refusals");
    String[] refused = {
        "", // nothing
        "0f", // unknown type
        "03 01 00", // truncated integer
        "07 05 61 62", // text shorter than its size
        "07 02 c3 28", // not UTF-8
        "00 00", // trailing byte after null
        "0c ff ff ff ff 7f", // a list claiming more values than the bytes hold
        "0d 03 00", // a map claiming more pairs than the bytes hold
        "06 00 00", // a double without its bytes
    };
    for (String bytes : refused) {
      boolean threw = false;
      try {
        MethodCodec.decodeValue(unhex(bytes.replace(" ", "")));
      } catch (MethodCodec.FormatException e) {
        threw = true;
      }
      check.that(threw, "refuses " + bytes);
    }
    // Lists of one list each, one level deeper than the limit, ending in null.
    byte[] nested = new byte[2 * (MethodCodec.MAX_NESTING_DEPTH + 1) + 1];
    for (int i = 0; i + 1 < nested.length; i += 2) {
      nested[i] = 12;
      nested[i + 1] = 1;
    }
    boolean tooDeep = false;
    try {
      MethodCodec.decodeValue(nested);
    } catch (MethodCodec.FormatException e) {
      tooDeep = true;
    }
    check.that(tooDeep, "refuses lists nested deeper than the limit");
    boolean wrongType = false;
    try {
      MethodCodec.encodeValue(new Object());
    } catch (IllegalArgumentException e) {
      wrongType = true;
    }
    check.that(wrongType, "an object the channel cannot carry is refused when written");

    System.exit(check.finish());
  }

  static boolean same(Object a, Object b) {
    if (a == null || b == null) return a == b;
    if (a instanceof byte[] && b instanceof byte[]) return Arrays.equals((byte[]) a, (byte[]) b);
    if (a instanceof int[] && b instanceof int[]) return Arrays.equals((int[]) a, (int[]) b);
    if (a instanceof long[] && b instanceof long[]) return Arrays.equals((long[]) a, (long[]) b);
    if (a instanceof float[] && b instanceof float[]) return Arrays.equals((float[]) a, (float[]) b);
    if (a instanceof double[] && b instanceof double[]) {
      return Arrays.equals((double[]) a, (double[]) b);
    }
    if (a instanceof List && b instanceof List) {
      List<?> x = (List<?>) a;
      List<?> y = (List<?>) b;
      if (x.size() != y.size()) return false;
      for (int i = 0; i < x.size(); ++i) {
        if (!same(x.get(i), y.get(i))) return false;
      }
      return true;
    }
    if (a instanceof Map && b instanceof Map) {
      Map<?, ?> x = (Map<?, ?>) a;
      Map<?, ?> y = (Map<?, ?>) b;
      if (x.size() != y.size()) return false;
      for (Map.Entry<?, ?> e : x.entrySet()) {
        if (!y.containsKey(e.getKey()) || !same(e.getValue(), y.get(e.getKey()))) return false;
      }
      return true;
    }
    return a.equals(b);
  }

  static String describe(Object v) {
    if (v instanceof byte[]) return Arrays.toString((byte[]) v);
    if (v instanceof int[]) return Arrays.toString((int[]) v);
    if (v instanceof long[]) return Arrays.toString((long[]) v);
    if (v instanceof float[]) return Arrays.toString((float[]) v);
    if (v instanceof double[]) return Arrays.toString((double[]) v);
    return String.valueOf(v);
  }

  static String hex(byte[] bytes) {
    StringBuilder out = new StringBuilder();
    for (byte b : bytes) out.append(String.format("%02x", b & 0xFF));
    return out.toString();
  }

  static byte[] unhex(String hex) {
    byte[] out = new byte[hex.length() / 2];
    for (int i = 0; i < out.length; ++i) {
      out[i] = (byte) Integer.parseInt(hex.substring(2 * i, 2 * i + 2), 16);
    }
    return out;
  }
}
