package talvek.sdkui;

import java.io.ByteArrayOutputStream;
import java.math.BigInteger;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.CharBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * The standard method-call encoding spoken on "sdkui/interop": values, method calls and reply
 * envelopes, as bytes. Values are {@code null}, {@link Boolean}, {@link Long} (an {@link Integer},
 * {@link Short} or {@link Byte} is written as the same number), {@link BigInteger} beyond 64 bits,
 * {@link Double} (and {@link Float}), {@link String}, {@code byte[]}, {@code int[]}, {@code long[]},
 * {@code float[]}, {@code double[]}, {@link List} and {@link Map}. Integers come back as
 * {@link Long}, maps as {@link LinkedHashMap} in the order written (a key written twice keeps its
 * last value).
 */
public final class MethodCodec {
  /** Lists and maps nested deeper than this are refused, so that reading cannot exhaust the stack. */
  public static final int MAX_NESTING_DEPTH = 64;

  /** Bytes that are not what they should be; the message says why and at which byte. */
  public static final class FormatException extends Exception {
    private static final long serialVersionUID = 1L;

    /**
     * A refusal of the bytes.
     *
     * @param message why they were refused, with the offset of the offending byte
     */
    public FormatException(String message) {
      super(message);
    }
  }

  /** A decoded method call. */
  public static final class Call {
    /** The method name: a screen's action name, "requestinitialstate", "dismiss". */
    public final String method;
    /** The argument as a value of this codec, {@code null} when there is none. */
    public final Object argument;

    /**
     * A call of {@code method} with {@code argument}.
     *
     * @param method the method name
     * @param argument the argument, a value of this codec or {@code null}
     */
    public Call(String method, Object argument) {
      this.method = method;
      this.argument = argument;
    }
  }

  /** A reply: success with a result, an error, or no envelope (no handler on the other side). */
  public static final class Envelope {
    /** What the reply says. */
    public enum Kind {
      /** The call was handled; {@link #result} holds its result. */
      SUCCESS,
      /** The call failed; {@link #errorCode}, {@link #errorMessage} and {@link #errorDetails}. */
      ERROR,
      /** No envelope: the other side has no handler for the method. */
      NOT_HANDLED
    }

    /** What the reply says. */
    public final Kind kind;
    /** The result of a success, {@code null} otherwise. */
    public final Object result;
    /** The code of an error, {@code null} otherwise. */
    public final String errorCode;
    /** The message of an error, which may be {@code null}. */
    public final String errorMessage;
    /** The details of an error (any value), {@code null} when it has none. */
    public final Object errorDetails;

    private Envelope(Kind kind, Object result, String code, String message, Object details) {
      this.kind = kind;
      this.result = result;
      this.errorCode = code;
      this.errorMessage = message;
      this.errorDetails = details;
    }

    /**
     * A success.
     *
     * @param result the result, a value of this codec or {@code null}
     * @return the envelope
     */
    public static Envelope success(Object result) {
      return new Envelope(Kind.SUCCESS, result, null, null, null);
    }

    /**
     * An error.
     *
     * @param code the error code
     * @param message what went wrong, or {@code null}
     * @param details any value, or {@code null}
     * @return the envelope
     */
    public static Envelope error(String code, String message, Object details) {
      return new Envelope(Kind.ERROR, null, code, message, details);
    }

    /**
     * No envelope: no handler for the method.
     *
     * @return the envelope
     */
    public static Envelope notHandled() {
      return new Envelope(Kind.NOT_HANDLED, null, null, null, null);
    }

    @Override
    public String toString() {
      switch (kind) {
        case SUCCESS:
          return "ok " + result;
        case ERROR:
          return "error " + errorCode + ": " + errorMessage;
        default:
          return "no envelope";
      }
    }
  }

  private MethodCodec() {}

  // ---- Writing ------------------------------------------------------------------------------

  /**
   * One value as bytes.
   *
   * @param value a value of this codec
   * @return its bytes
   * @throws IllegalArgumentException for an object of another type, or nesting too deep
   */
  public static byte[] encodeValue(Object value) {
    Writer w = new Writer();
    w.value(value, 0);
    return w.bytes();
  }

  /**
   * A method call as bytes: the method name, then the argument.
   *
   * @param method the method name, for example "NoticeScreen.setState"
   * @param argument the argument, a value of this codec or {@code null}
   * @return the call's bytes
   * @throws IllegalArgumentException for an argument that is no value of this codec
   */
  public static byte[] encodeMethodCall(String method, Object argument) {
    Writer w = new Writer();
    w.value(method, 0);
    w.value(argument, 0);
    return w.bytes();
  }

  /**
   * A success envelope as bytes.
   *
   * @param result the result, a value of this codec or {@code null}
   * @return the envelope's bytes
   */
  public static byte[] encodeSuccess(Object result) {
    Writer w = new Writer();
    w.out.write(0);
    w.value(result, 0);
    return w.bytes();
  }

  /**
   * An error envelope as bytes.
   *
   * @param code the error code
   * @param message what went wrong, or {@code null}
   * @param details any value, or {@code null}
   * @return the envelope's bytes
   */
  public static byte[] encodeError(String code, String message, Object details) {
    Writer w = new Writer();
    w.out.write(1);
    w.value(code, 0);
    w.value(message, 0);
    w.value(details, 0);
    return w.bytes();
  }

  /**
   * The envelope as it travels; "no envelope" is no bytes.
   *
   * @param envelope the envelope
   * @return its bytes, none for {@link Envelope.Kind#NOT_HANDLED}
   */
  public static byte[] encodeEnvelope(Envelope envelope) {
    switch (envelope.kind) {
      case SUCCESS:
        return encodeSuccess(envelope.result);
      case ERROR:
        return encodeError(envelope.errorCode, envelope.errorMessage, envelope.errorDetails);
      default:
        return new byte[0];
    }
  }

  private static final class Writer {
    final ByteArrayOutputStream out = new ByteArrayOutputStream(64);
    private final ByteBuffer scratch = ByteBuffer.allocate(8).order(ByteOrder.LITTLE_ENDIAN);

    byte[] bytes() {
      return out.toByteArray();
    }

    void size(int n) {
      if (n < 254) {
        out.write(n);
      } else if (n <= 0xFFFF) {
        out.write(254);
        out.write(n & 0xFF);
        out.write((n >>> 8) & 0xFF);
      } else {
        out.write(255);
        int32(n);
      }
    }

    void align(int to) {
      while (out.size() % to != 0) out.write(0);
    }

    void int32(int v) {
      scratch.clear();
      scratch.putInt(v);
      out.write(scratch.array(), 0, 4);
    }

    void int64(long v) {
      scratch.clear();
      scratch.putLong(v);
      out.write(scratch.array(), 0, 8);
    }

    void text(String s) {
      byte[] utf8 = s.getBytes(StandardCharsets.UTF_8);
      size(utf8.length);
      out.write(utf8, 0, utf8.length);
    }

    void value(Object v, int depth) {
      if (depth > MAX_NESTING_DEPTH) {
        throw new IllegalArgumentException("lists and maps nested deeper than " + MAX_NESTING_DEPTH);
      }
      if (v == null) {
        out.write(0);
      } else if (v instanceof Boolean) {
        out.write(((Boolean) v) ? 1 : 2);
      } else if (v instanceof Long || v instanceof Integer || v instanceof Short
          || v instanceof Byte) {
        long n = ((Number) v).longValue();
        if (n >= Integer.MIN_VALUE && n <= Integer.MAX_VALUE) {
          out.write(3);
          int32((int) n);
        } else {
          out.write(4);
          int64(n);
        }
      } else if (v instanceof BigInteger) {
        BigInteger b = (BigInteger) v;
        if (b.bitLength() < 64) {
          value(b.longValue(), depth);
        } else {
          out.write(5);
          byte[] hex = b.toString(16).getBytes(StandardCharsets.US_ASCII);
          size(hex.length);
          out.write(hex, 0, hex.length);
        }
      } else if (v instanceof Double || v instanceof Float) {
        out.write(6);
        align(8);
        int64(Double.doubleToRawLongBits(((Number) v).doubleValue()));
      } else if (v instanceof String) {
        out.write(7);
        text((String) v);
      } else if (v instanceof byte[]) {
        byte[] b = (byte[]) v;
        out.write(8);
        size(b.length);
        out.write(b, 0, b.length);
      } else if (v instanceof int[]) {
        int[] a = (int[]) v;
        out.write(9);
        size(a.length);
        align(4);
        for (int x : a) int32(x);
      } else if (v instanceof long[]) {
        long[] a = (long[]) v;
        out.write(10);
        size(a.length);
        align(8);
        for (long x : a) int64(x);
      } else if (v instanceof double[]) {
        double[] a = (double[]) v;
        out.write(11);
        size(a.length);
        align(8);
        for (double x : a) int64(Double.doubleToRawLongBits(x));
      } else if (v instanceof float[]) {
        float[] a = (float[]) v;
        out.write(14);
        size(a.length);
        align(4);
        for (float x : a) int32(Float.floatToRawIntBits(x));
      } else if (v instanceof List) {
        List<?> list = (List<?>) v;
        out.write(12);
        size(list.size());
        for (Object item : list) value(item, depth + 1);
      } else if (v instanceof Map) {
        Map<?, ?> map = (Map<?, ?>) v;
        out.write(13);
        size(map.size());
        for (Map.Entry<?, ?> e : map.entrySet()) {
          value(e.getKey(), depth + 1);
          value(e.getValue(), depth + 1);
        }
      } else {
        throw new IllegalArgumentException(
            "a " + v.getClass().getName() + " cannot travel on the channel");
      }
    }
  }

  // ---- Reading ------------------------------------------------------------------------------

  /**
   * One value from bytes, which it must fill exactly.
   *
   * @param bytes the bytes
   * @return the value
   * @throws FormatException when the bytes are not one value
   */
  public static Object decodeValue(byte[] bytes) throws FormatException {
    Reader r = new Reader(bytes);
    Object v = r.value(0);
    r.end();
    return v;
  }

  /**
   * A method call from bytes.
   *
   * @param bytes the bytes
   * @return the call
   * @throws FormatException when the bytes are not one method call
   */
  public static Call decodeMethodCall(byte[] bytes) throws FormatException {
    Reader r = new Reader(bytes);
    Object method = r.value(0);
    if (!(method instanceof String)) throw new FormatException("the method name is not a text");
    Object argument = r.value(0);
    r.end();
    return new Call((String) method, argument);
  }

  /**
   * An envelope from bytes; no bytes at all is "no envelope".
   *
   * @param bytes the bytes, or {@code null}
   * @return the envelope
   * @throws FormatException when the bytes are not one envelope
   */
  public static Envelope decodeEnvelope(byte[] bytes) throws FormatException {
    if (bytes == null || bytes.length == 0) return Envelope.notHandled();
    Reader r = new Reader(bytes);
    int kind = r.u8();
    if (kind == 0) {
      Object result = r.value(0);
      r.end();
      return Envelope.success(result);
    }
    if (kind != 1) throw new FormatException("byte 0: an envelope starts with 0 or 1, not " + kind);
    Object code = r.value(0);
    Object message = r.value(0);
    Object details = r.value(0);
    if (!(code instanceof String)) throw new FormatException("the error code is not a text");
    if (message != null && !(message instanceof String)) {
      throw new FormatException("the error message is neither a text nor null");
    }
    if (r.left() > 0) {
      Object trace = r.value(0);
      if (trace != null && !(trace instanceof String)) {
        throw new FormatException("the stack trace is neither a text nor null");
      }
    }
    r.end();
    return Envelope.error((String) code, (String) message, details);
  }

  private static final class Reader {
    private final ByteBuffer in;

    Reader(byte[] bytes) {
      in = ByteBuffer.wrap(bytes).order(ByteOrder.LITTLE_ENDIAN);
    }

    int left() {
      return in.remaining();
    }

    void need(long n, String what) throws FormatException {
      if (n > in.remaining()) {
        throw new FormatException(
            "byte " + in.position() + ": " + what + " needs " + n + " bytes, " + in.remaining()
                + " are left");
      }
    }

    void end() throws FormatException {
      if (in.hasRemaining()) {
        throw new FormatException("byte " + in.position() + ": " + in.remaining()
            + " bytes follow the end of the message");
      }
    }

    int u8() throws FormatException {
      need(1, "a byte");
      return in.get() & 0xFF;
    }

    int size() throws FormatException {
      int first = u8();
      if (first < 254) return first;
      if (first == 254) {
        need(2, "a size");
        return in.getShort() & 0xFFFF;
      }
      need(4, "a size");
      long n = in.getInt() & 0xFFFFFFFFL;
      if (n > Integer.MAX_VALUE) throw new FormatException("byte " + in.position() + ": size too large");
      return (int) n;
    }

    void align(int to) throws FormatException {
      int pad = (to - in.position() % to) % to;
      need(pad, "padding");
      in.position(in.position() + pad);
    }

    byte[] take(long n, String what) throws FormatException {
      need(n, what);
      byte[] b = new byte[(int) n];
      in.get(b);
      return b;
    }

    String utf8(int n) throws FormatException {
      int at = in.position();
      byte[] b = take(n, "a text");
      CharsetDecoder decoder = StandardCharsets.UTF_8.newDecoder()
          .onMalformedInput(CodingErrorAction.REPORT)
          .onUnmappableCharacter(CodingErrorAction.REPORT);
      try {
        CharBuffer chars = decoder.decode(ByteBuffer.wrap(b));
        return chars.toString();
      } catch (CharacterCodingException e) {
        throw new FormatException("byte " + at + ": the text is not valid UTF-8");
      }
    }

    Object value(int depth) throws FormatException {
      int at = in.position();
      int type = u8();
      switch (type) {
        case 0:
          return null;
        case 1:
          return Boolean.TRUE;
        case 2:
          return Boolean.FALSE;
        case 3:
          need(4, "an integer");
          return (long) in.getInt();
        case 4:
          need(8, "an integer");
          return in.getLong();
        case 5: {
          int n = size();
          byte[] hex = take(n, "a large integer");
          try {
            return new BigInteger(new String(hex, StandardCharsets.US_ASCII), 16);
          } catch (NumberFormatException e) {
            throw new FormatException("byte " + at + ": the large integer is not hexadecimal");
          }
        }
        case 6:
          align(8);
          need(8, "a double");
          return in.getDouble();
        case 7:
          return utf8(size());
        case 8:
          return take(size(), "bytes");
        case 9: {
          int n = size();
          align(4);
          need(4L * n, "a list of integers");
          int[] a = new int[n];
          for (int i = 0; i < n; ++i) a[i] = in.getInt();
          return a;
        }
        case 10: {
          int n = size();
          align(8);
          need(8L * n, "a list of integers");
          long[] a = new long[n];
          for (int i = 0; i < n; ++i) a[i] = in.getLong();
          return a;
        }
        case 11: {
          int n = size();
          align(8);
          need(8L * n, "a list of doubles");
          double[] a = new double[n];
          for (int i = 0; i < n; ++i) a[i] = in.getDouble();
          return a;
        }
        case 14: {
          int n = size();
          align(4);
          need(4L * n, "a list of floats");
          float[] a = new float[n];
          for (int i = 0; i < n; ++i) a[i] = in.getFloat();
          return a;
        }
        case 12: {
          if (depth >= MAX_NESTING_DEPTH) throw new FormatException("byte " + at + ": nested too deep");
          int n = size();
          need(n, "a list");  // each value takes at least one byte
          List<Object> list = new ArrayList<>(n);
          for (int i = 0; i < n; ++i) list.add(value(depth + 1));
          return list;
        }
        case 13: {
          if (depth >= MAX_NESTING_DEPTH) throw new FormatException("byte " + at + ": nested too deep");
          int n = size();
          need(2L * n, "a map");
          Map<Object, Object> map = new LinkedHashMap<>();
          for (int i = 0; i < n; ++i) {
            Object key = value(depth + 1);
            map.put(key, value(depth + 1));
          }
          return map;
        }
        default:
          throw new FormatException("byte " + at + ": unknown type " + type);
      }
    }
  }
}
