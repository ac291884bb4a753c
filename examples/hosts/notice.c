/* examples/hosts/notice.c: a C host. It shows the notice screen with a state map, answers the
 * module's calls and ends after two seconds, or at once when the user taps Restart. */
#define _POSIX_C_SOURCE 199309L /* nanosleep */
#include <sdkui/sdkui.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

/* The channel's bytes (share/doc/sdkui/wire-format.md), as much as this host needs: a text is
 * the byte 7, its size and its UTF-8; a map is the byte 13, its number of pairs, then each key
 * and its value. A size below 254 is one byte. */
typedef struct {
  uint8_t bytes[512];
  size_t size;
  int overflow;
} message;

static void put_byte(message* m, uint8_t byte) {
  if (m->size < sizeof m->bytes) {
    m->bytes[m->size++] = byte;
  } else {
    m->overflow = 1;
  }
}

static void put_text(message* m, const char* text) {
  size_t size = strlen(text);
  if (size >= 254) {
    m->overflow = 1;
    return;
  }
  put_byte(m, 7);
  put_byte(m, (uint8_t)size);
  for (size_t i = 0; i < size; ++i) put_byte(m, (uint8_t)text[i]);
}

static void put_map(message* m, uint8_t pairs) {
  put_byte(m, 13);
  put_byte(m, pairs);
}

/* The method name that a call of the module begins with, or "" when it begins otherwise. */
static void method_of(const uint8_t* call, size_t size, char* name, size_t capacity) {
  name[0] = '\0';
  if (size < 2 || call[0] != 7 || call[1] >= 254) return;
  size_t length = call[1];
  if (length + 2 > size || length >= capacity) return;
  memcpy(name, call + 2, length);
  name[length] = '\0';
}

static int done = 0;

/* Every call of the module, on this thread, from sdkui_process_events. */
static void on_message(void* context, const char* channel, const uint8_t* call, size_t size,
                       sdkui_reply* reply) {
  static const uint8_t success_with_null[] = {0, 0};
  char method[64];
  (void)context;
  (void)channel;
  method_of(call, size, method, sizeof method);
  printf("-> %s\n", method);
  if (strcmp(method, "restart") == 0 || strcmp(method, "dismiss") == 0) done = 1;
  /* Every call is answered once; the module ignores the value. */
  sdkui_reply_send(reply, success_with_null, sizeof success_with_null);
}

static void on_state_reply(void* context, const uint8_t* envelope, size_t size) {
  (void)context;
  printf("<- NoticeScreen.setState %s\n", size > 0 && envelope[0] == 0 ? "ok" : "failed");
}

int main(void) {
  sdkui_host host;
  memset(&host, 0, sizeof host);
  host.struct_size = sizeof host;
  host.on_message = on_message;
  sdkui_module* module = NULL;
  int status = sdkui_start(&host, "/notice", &module);
  if (status != SDKUI_OK) {
    /* A start without a usable display platform, among others: the log said why. */
    fprintf(stderr, "sdkui_start: %s\n", sdkui_status_text(status));
    return 1;
  }
  sdkui_display display = {sizeof display, 390, 844, 3, 0, 0, 0, 0, 0, 1};
  sdkui_set_display(module, &display);

  /* The notice's screen exists from the start: its state may go at once (it also asks for it with
   * "requestinitialstate", which a host that has its texts later answers with this call). */
  message call = {0};
  put_text(&call, "NoticeScreen.setState");
  put_map(&call, 5);
  put_text(&call, "heading");
  put_text(&call, "Update ready");
  put_text(&call, "subheading");
  put_text(&call, "The winter update is on your device.");
  put_text(&call, "button1");
  put_text(&call, "Restart");
  put_text(&call, "button1style");
  put_text(&call, "primary");
  put_text(&call, "button1action");
  put_text(&call, "restart");
  if (!call.overflow)
    sdkui_send(module, SDKUI_CHANNEL, call.bytes, call.size, on_state_reply, NULL);

  /* The host's loop: sdkui_process_events handles what is pending and returns, so the loop paces
   * itself, about one frame at a time. */
  const struct timespec frame = {0, 16 * 1000 * 1000};
  for (int i = 0; i < 120 && !done; ++i) {
    sdkui_process_events(module, 16);
    nanosleep(&frame, NULL);
  }
  sdkui_stop(module);
  return 0;
}
