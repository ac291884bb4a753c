/* Starts the installed module on "/loading" through the header alone and exits with 0 once the
 * module has asked for the loading screen's state on the channel. */
#include <sdkui/sdkui.h>
#include <stdio.h>
#include <string.h>

static int asked = 0;

static void on_message(void* context, const char* channel, const uint8_t* call, size_t size,
                       sdkui_reply* reply) {
  (void)context;
  static const char kMethod[] = "requestinitialstate";
  /* The call's bytes hold the method name as plain UTF-8 after its length. */
  if (strcmp(channel, SDKUI_CHANNEL) == 0 && size > sizeof kMethod &&
      memcmp(call + 2, kMethod, sizeof kMethod - 1) == 0) {
    asked = 1;
  }
  sdkui_reply_send(reply, NULL, 0);
}

int main(void) {
  sdkui_host host;
  memset(&host, 0, sizeof host);
  host.struct_size = sizeof host;
  host.on_message = on_message;
  sdkui_module* module = NULL;
  if (sdkui_start(&host, "/loading", &module) != SDKUI_OK) return 2;
  for (int i = 0; i < 50 && !asked; ++i) sdkui_process_events(module, 20);
  sdkui_stop(module);
  if (!asked) fprintf(stderr, "the module did not ask for the loading screen's state\n");
  return asked ? 0 : 1;
}
