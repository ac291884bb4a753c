// The JNI library behind talvek.sdkui.SdkUi: each native method is one call of the C interface.
// Texts cross as UTF-8 byte arrays (Java's own "modified UTF-8" is not UTF-8); the module's calls
// and log lines go back to the SdkUi object, whose Java side decodes them.
#include <jni.h>
#include <sdkui/sdkui.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// What a running module needs of Java: the SdkUi object and the methods it calls back.
struct JavaHost {
  // Kept instead of a JNIEnv, which is valid only on its own thread; each callback asks envOf for
  // the env of the thread it runs on.
  JavaVM* vm = nullptr;
  jobject self = nullptr;  // a global reference
  // Looked up once in nativeStart. A method ID holds while its class is loaded, and the global
  // reference in self keeps that class loaded.
  jmethodID deliverCall = nullptr;
  jmethodID deliverLog = nullptr;
  // Filled in by sdkui_start through its out pointer; moduleOf hands it to the calls that follow.
  sdkui_module* module = nullptr;
};

// A reply handler of one sdkui_send, kept until the module has answered.
struct PendingReply {
  JavaVM* vm = nullptr;
  jobject handler = nullptr;  // a global reference to a SdkUi.ReplyBytes
};

// GetEnv only looks up the current thread and does not attach it, so a thread unknown to the VM
// gives null and the callback returns without reaching Java.
JNIEnv* envOf(JavaVM* vm) {
  void* env = nullptr;
  if (vm->GetEnv(&env, JNI_VERSION_1_8) != JNI_OK) return nullptr;
  return static_cast<JNIEnv*>(env);
}

// The bytes of a Java byte array with a terminating zero, for the C interface's texts.
std::string text(JNIEnv* env, jbyteArray bytes) {
  // A null array and an empty one both come out as an empty text, so a caller for which null means
  // something else tests the array itself, as nativeStart does with the route.
  if (bytes == nullptr) return {};
  const jsize size = env->GetArrayLength(bytes);
  std::string out(static_cast<size_t>(size), '\0');
  env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(out.data()));
  return out;
}

jbyteArray byteArray(JNIEnv* env, const uint8_t* bytes, size_t size) {
  // Java array lengths are signed 32-bit, so a larger size would turn negative or wrap in the cast
  // below.
  if (size > static_cast<size_t>(INT32_MAX)) return nullptr;
  jbyteArray array = env->NewByteArray(static_cast<jsize>(size));
  // Size 0 gives an empty array rather than null, and bytes is then not read, so it may be null.
  if (array != nullptr && size > 0) {
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(size),
                            reinterpret_cast<const jbyte*>(bytes));
  }
  return array;
}

// A Java exception left by a callback must not travel into the module: it is printed and cleared.
void clearException(JNIEnv* env) {
  // An exception left pending would make most further JNI calls illegal, and would surface in Java
  // only once the outermost native method returns.
  if (env->ExceptionCheck()) {
    env->ExceptionDescribe();
    env->ExceptionClear();
  }
}

void onMessage(void* context, const char* channel, const uint8_t* bytes, size_t size,
               sdkui_reply* reply) {
  auto* host = static_cast<JavaHost*>(context);
  JNIEnv* env = envOf(host->vm);
  if (env == nullptr) return;  // not a Java thread: the call stays pending
  jstring channelText = env->NewStringUTF(channel != nullptr ? channel : "");
  jbyteArray call = byteArray(env, bytes, size);
  // The reply pointer travels as a Java long (the J in deliverCall's signature). Java answers by
  // giving the same number to nativeReplySend, during this call or later.
  env->CallVoidMethod(host->self, host->deliverCall, channelText, call,
                      static_cast<jlong>(reinterpret_cast<intptr_t>(reply)));
  clearException(env);
  // Local references are otherwise freed only when the native method returns to Java. nativeRun
  // may deliver many calls before it returns, so they would pile up.
  env->DeleteLocalRef(call);
  env->DeleteLocalRef(channelText);
}

void onLog(void* context, const char* line) {
  auto* host = static_cast<JavaHost*>(context);
  JNIEnv* env = envOf(host->vm);
  if (env == nullptr) return;
  const std::string text = line != nullptr ? line : "";
  jbyteArray bytes = byteArray(env, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  env->CallVoidMethod(host->self, host->deliverLog, bytes);
  clearException(env);
  env->DeleteLocalRef(bytes);
}

// Takes back the PendingReply that nativeSend released, so the struct is freed on return. This
// relies on the module answering a call once: a second answer would use freed memory.
void onReply(void* context, const uint8_t* envelope, size_t size) {
  std::unique_ptr<PendingReply> pending(static_cast<PendingReply*>(context));
  JNIEnv* env = envOf(pending->vm);
  if (env == nullptr) return;
  // Java can tell the cases apart: no envelope arrives as null, an envelope of zero bytes as an
  // empty array.
  jbyteArray bytes = envelope != nullptr ? byteArray(env, envelope, size) : nullptr;
  jclass type = env->GetObjectClass(pending->handler);
  // Looked up on the handler's own class, so any implementation works. If the lookup fails, done
  // is null and the error it raised is cleared below like one thrown by the handler.
  jmethodID done = env->GetMethodID(type, "done", "([B)V");
  if (done != nullptr) env->CallVoidMethod(pending->handler, done, bytes);
  clearException(env);
  env->DeleteLocalRef(type);
  if (bytes != nullptr) env->DeleteLocalRef(bytes);
  env->DeleteGlobalRef(pending->handler);
}

// Reverses the cast at the end of nativeStart; handle 0 becomes null.
JavaHost* hostOf(jlong handle) {
  return reinterpret_cast<JavaHost*>(static_cast<intptr_t>(handle));
}
// A handle of 0 becomes a null module, which goes on to the C interface. Any other handle must
// come from nativeStart and not yet be freed by nativeStop, since it is dereferenced here.
sdkui_module* moduleOf(jlong handle) {
  JavaHost* host = hostOf(handle);
  return host != nullptr ? host->module : nullptr;
}

}  // namespace

extern "C" {

JNIEXPORT jlong JNICALL Java_talvek_sdkui_SdkUi_nativeStart(JNIEnv* env, jclass type, jobject self,
                                                            jbyteArray route, jintArray status) {
  auto host = std::make_unique<JavaHost>();
  env->GetJavaVM(&host->vm);
  host->deliverCall = env->GetMethodID(type, "deliverCall", "(Ljava/lang/String;[BJ)V");
  host->deliverLog = env->GetMethodID(type, "deliverLog", "([B)V");
  jint result = SDKUI_E_ARGUMENT;
  if (host->deliverCall != nullptr && host->deliverLog != nullptr) {
    // Made before sdkui_start, so that self is already usable if a callback comes during the
    // start. The self parameter is a local reference and ends with this method.
    host->self = env->NewGlobalRef(self);
    sdkui_host callbacks{};
    callbacks.struct_size = sizeof callbacks;
    // The module keeps this address. The struct is on the heap, so the address stays the same when
    // release() below passes ownership to the Java handle.
    callbacks.context = host.get();
    callbacks.on_message = &onMessage;
    callbacks.on_log = &onLog;
    const std::string initial = text(env, route);
    // A null route stays null, so the module picks its default, while an empty array is passed as
    // an empty text.
    result = sdkui_start(&callbacks, route != nullptr ? initial.c_str() : nullptr, &host->module);
    // The unique_ptr frees only the struct; the global reference has to be deleted by hand.
    if (result != SDKUI_OK) env->DeleteGlobalRef(host->self);
  }
  env->SetIntArrayRegion(status, 0, 1, &result);
  if (result != SDKUI_OK) return 0;
  return static_cast<jlong>(reinterpret_cast<intptr_t>(host.release()));
}

JNIEXPORT jint JNICALL Java_talvek_sdkui_SdkUi_nativeStop(JNIEnv* env, jclass, jlong handle) {
  std::unique_ptr<JavaHost> host(hostOf(handle));
  if (!host) return SDKUI_E_NOT_STARTED;
  // The host is freed only after this returns, because callbacks made while the module stops still
  // use it and its self reference.
  const int status = sdkui_stop(host->module);
  if (status == SDKUI_E_THREAD) {
    host.release();  // still running: the right thread may stop it
    return status;
  }
  env->DeleteGlobalRef(host->self);
  return status;
}

JNIEXPORT jint JNICALL Java_talvek_sdkui_SdkUi_nativeSetDisplay(
    JNIEnv*, jclass, jlong handle, jdouble width, jdouble height, jdouble ratio, jdouble left,
    jdouble top, jdouble right, jdouble bottom, jdouble keyboard, jdouble textScale) {
  const sdkui_display display{
      sizeof(sdkui_display), width, height, ratio, left, top, right, bottom, keyboard, textScale};
  return sdkui_set_display(moduleOf(handle), &display);
}

JNIEXPORT jint JNICALL Java_talvek_sdkui_SdkUi_nativeSetAssetFolder(JNIEnv* env, jclass,
                                                                    jlong handle,
                                                                    jbyteArray folder) {
  const std::string path = text(env, folder);
  return sdkui_set_asset_folder(moduleOf(handle), folder != nullptr ? path.c_str() : nullptr);
}

JNIEXPORT jint JNICALL Java_talvek_sdkui_SdkUi_nativePushRoute(JNIEnv* env, jclass, jlong handle,
                                                               jbyteArray name) {
  return sdkui_push_route(moduleOf(handle), text(env, name).c_str());
}

JNIEXPORT jint JNICALL Java_talvek_sdkui_SdkUi_nativePopRoute(JNIEnv*, jclass, jlong handle) {
  return sdkui_pop_route(moduleOf(handle));
}

JNIEXPORT jint JNICALL Java_talvek_sdkui_SdkUi_nativeSend(JNIEnv* env, jclass, jlong handle,
                                                          jbyteArray call, jobject handler) {
  if (call == nullptr) return SDKUI_E_ARGUMENT;
  const jsize size = env->GetArrayLength(call);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  env->GetByteArrayRegion(call, 0, size, reinterpret_cast<jbyte*>(bytes.data()));
  if (handler == nullptr) {
    return sdkui_send(moduleOf(handle), SDKUI_CHANNEL, bytes.data(), bytes.size(), nullptr,
                      nullptr);
  }
  auto pending = std::make_unique<PendingReply>();
  env->GetJavaVM(&pending->vm);
  // The reply may come after this method has returned, when the local reference handler is no
  // longer valid.
  pending->handler = env->NewGlobalRef(handler);
  // Released before the send because onReply may run inside sdkui_send and free it. After
  // SDKUI_OK, context must therefore not be touched here.
  PendingReply* context = pending.release();  // onReply takes it back
  const int status =
      sdkui_send(moduleOf(handle), SDKUI_CHANNEL, bytes.data(), bytes.size(), &onReply, context);
  if (status != SDKUI_OK) {
    // Refused before the module took the call: no reply comes.
    std::unique_ptr<PendingReply> refused(context);
    env->DeleteGlobalRef(refused->handler);
  }
  return status;
}

JNIEXPORT jint JNICALL Java_talvek_sdkui_SdkUi_nativeReplySend(JNIEnv* env, jclass, jlong reply,
                                                               jbyteArray envelope) {
  // The number that onMessage gave to deliverCall. It is good for one answer, so Java must not
  // send it twice.
  auto* handle = reinterpret_cast<sdkui_reply*>(static_cast<intptr_t>(reply));
  if (envelope == nullptr) return sdkui_reply_send(handle, nullptr, 0);
  const jsize size = env->GetArrayLength(envelope);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  env->GetByteArrayRegion(envelope, 0, size, reinterpret_cast<jbyte*>(bytes.data()));
  return sdkui_reply_send(handle, bytes.empty() ? nullptr : bytes.data(), bytes.size());
}

JNIEXPORT jint JNICALL Java_talvek_sdkui_SdkUi_nativePointer(JNIEnv*, jclass, jlong handle,
                                                             jint phase, jint id, jdouble x,
                                                             jdouble y) {
  return sdkui_pointer(moduleOf(handle), phase, id, x, y);
}

JNIEXPORT jint JNICALL Java_talvek_sdkui_SdkUi_nativeTextInput(JNIEnv* env, jclass, jlong handle,
                                                               jbyteArray input) {
  return sdkui_text_input(moduleOf(handle), text(env, input).c_str());
}

JNIEXPORT jint JNICALL Java_talvek_sdkui_SdkUi_nativeKey(JNIEnv*, jclass, jlong handle, jint key,
                                                         jint modifiers) {
  // The cast keeps the bits: a Java int of -1 arrives as 0xFFFFFFFF.
  return sdkui_key(moduleOf(handle), key, static_cast<uint32_t>(modifiers));
}

JNIEXPORT jint JNICALL Java_talvek_sdkui_SdkUi_nativeProcessEvents(JNIEnv*, jclass, jlong handle,
                                                                   jint maxMs) {
  // onMessage, onLog and onReply run inside this call, on the calling Java thread, which is why
  // envOf finds an env there.
  return sdkui_process_events(moduleOf(handle), maxMs);
}

JNIEXPORT jint JNICALL Java_talvek_sdkui_SdkUi_nativeRun(JNIEnv*, jclass, jlong handle) {
  // Blocks the calling Java thread until nativeQuit is called, which has to happen from a callback
  // that runs meanwhile.
  return sdkui_run(moduleOf(handle));
}

JNIEXPORT jint JNICALL Java_talvek_sdkui_SdkUi_nativeQuit(JNIEnv*, jclass, jlong handle) {
  return sdkui_quit(moduleOf(handle));
}

JNIEXPORT jint JNICALL Java_talvek_sdkui_SdkUi_nativeRecordStart(JNIEnv* env, jclass, jlong handle,
                                                                 jbyteArray path, jint flags) {
  return sdkui_record_start(moduleOf(handle), text(env, path).c_str(),
                            static_cast<unsigned>(flags));
}

JNIEXPORT jint JNICALL Java_talvek_sdkui_SdkUi_nativeRecordStop(JNIEnv*, jclass, jlong handle) {
  return sdkui_record_stop(moduleOf(handle));
}

JNIEXPORT jstring JNICALL Java_talvek_sdkui_SdkUi_nativeVersion(JNIEnv* env, jclass) {
  return env->NewStringUTF(sdkui_version());
}

JNIEXPORT jstring JNICALL Java_talvek_sdkui_SdkUi_nativeStatusText(JNIEnv* env, jclass,
                                                                   jint status) {
  return env->NewStringUTF(sdkui_status_text(status));
}

}  // extern "C"
