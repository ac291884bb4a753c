// The preview's scenario files: JSON text read into a scenario, or refused with a ScenarioError
// that names the problem. Whatever reads as JSON must also pass through the channel's encoding
// unchanged: the value written and read again still matches the JSON it came from.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "json_reader.h"
#include <sdkui/method_codec.h>
#include "scenario.h"
#include "value_json.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::enterPrivateFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    preview::parseScenario(text, ".");
  } catch (const preview::ScenarioError&) {
    // refused, with a message that names the step or the key
  }

  preview::JsonValue json;
  try {
    json = preview::readJson(text);
  } catch (const preview::JsonSyntaxError&) {
    return 0;
  }
  const sdkui::Value value = preview::toValue(json);
  const sdkui::Decoded<sdkui::Value> decoded = sdkui::decodeValue(sdkui::encodeValue(value));
  fuzz::check(decoded.ok(), "a value made from JSON is refused by the channel's reader");
  fuzz::check(preview::matchesJson(*decoded, json),
              "a value made from JSON no longer matches it after the channel's encoding");
  return 0;
}
