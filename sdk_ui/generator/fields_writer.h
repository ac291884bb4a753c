// The C++ of a screen state's fields: a class TYPEFields between HostState and the screen's own
// state class, with one typed, final property per state key (what the views bind to), the copy
// of a state map in the declaration's order, and the sending of the screen's actions.
#ifndef SDK_UI_GENERATOR_FIELDS_WRITER_H
#define SDK_UI_GENERATOR_FIELDS_WRITER_H

#include <string>

#include "bridge/screen_contract.h"

namespace sdkui::generator {

struct FieldsFiles {
  std::string name;  // the files' name without its ending: "notice_screen_fields"
  std::string header;
  std::string source;
};

FieldsFiles writeFields(const ScreenContract& screen);

}  // namespace sdkui::generator

#endif  // SDK_UI_GENERATOR_FIELDS_WRITER_H
