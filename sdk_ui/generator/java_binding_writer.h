// The screens for Java hosts, package talvek.sdkui.screens: one class per screen, a builder of its
// state map with one setter per state key, its type name, route and action names as constants,
// and each action's values read from the module's call by name.
#ifndef SDK_UI_GENERATOR_JAVA_BINDING_WRITER_H
#define SDK_UI_GENERATOR_JAVA_BINDING_WRITER_H

#include <string>

#include "bridge/screen_contract.h"

namespace sdkui::generator {

// The file's path under the sources' root ("talvek/sdkui/screens/NoticeScreen.java").
std::string javaFileOf(const ScreenContract& screen);
std::string writeJavaScreen(const ScreenContract& screen);

}  // namespace sdkui::generator

#endif  // SDK_UI_GENERATOR_JAVA_BINDING_WRITER_H
