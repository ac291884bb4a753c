// The state keys of every screen type, in the order each screen copies them, with the type each
// key takes: a table for programs that build state maps of their own (the soak, the dispatch fuzz
// target, the benchmark). Header only, no Qt.
#ifndef SDK_UI_TESTING_SCREEN_KEYS_H
#define SDK_UI_TESTING_SCREEN_KEYS_H

#include <array>
#include <span>
#include <string_view>

namespace sdkui::testing {

// The kind belongs to a screen's key, not to the name alone: "loading" is text for the options and
// intro screens but a flag for the upgrade request.
enum class KeyType { kText, kFlag };

// The name is a view, so its characters must outlive the key. The string literals used below last
// as long as the program.
struct StateKey {
  std::string_view name;
  KeyType type;
};

// Owns nothing: `keys` points into one of the arrays below, which have static storage, so copies
// are cheap and stay valid. `route` and `type` repeat the strings of the module's route table, and
// nothing in this header checks that the two agree.
struct ScreenKeys {
  std::string_view route;
  std::string_view type;  // the screen type name on the channel
  std::span<const StateKey> keys;
};

namespace screen_keys_detail {

using enum KeyType;

// The sizes are written out by hand. Too many rows do not compile, but too few do, and leave keys
// with an empty name and the kind kText at the end, so change the size together with the rows.
inline constexpr std::array<StateKey, 1> kLoading{{{"status", kText}}};

// Every key is text, "checkbox" included. The links come as pairs, a "linkN" followed by its
// "linkNurl", for N from 1 to 3.
inline constexpr std::array<StateKey, 13> kLegal{{
    {"background", kText},
    {"logo", kText},
    {"heading", kText},
    {"subheading", kText},
    {"checkbox", kText},
    {"next", kText},
    {"linkheading", kText},
    {"link1", kText},
    {"link1url", kText},
    {"link2", kText},
    {"link2url", kText},
    {"link3", kText},
    {"link3url", kText},
}};

// Two buttons with four keys each (the plain name, style, subtitle, action) make 8, and the five
// keys before them make 13. The button keys are grouped by property, not by button. "dismissable"
// is the one flag.
inline constexpr std::array<StateKey, 13> kNotice{{
    {"background", kText},
    {"logo", kText},
    {"heading", kText},
    {"subheading", kText},
    {"dismissable", kFlag},
    {"button1", kText},
    {"button2", kText},
    {"button1style", kText},
    {"button2style", kText},
    {"button1subtitle", kText},
    {"button2subtitle", kText},
    {"button1action", kText},
    {"button2action", kText},
}};

// Four buttons with five keys each make 20, since a button here also has a "visible" flag. Six
// keys before them and two after bring the total to 28. "buttonsloading" is a flag while "loading"
// next to it is text.
inline constexpr std::array<StateKey, 28> kOptions{{
    {"background", kText},      {"logo", kText},
    {"heading", kText},         {"subheading", kText},
    {"dismissable", kFlag},     {"footer", kText},
    {"button1", kText},         {"button2", kText},
    {"button3", kText},         {"button4", kText},
    {"button1style", kText},    {"button2style", kText},
    {"button3style", kText},    {"button4style", kText},
    {"button1subtitle", kText}, {"button2subtitle", kText},
    {"button3subtitle", kText}, {"button4subtitle", kText},
    {"button1action", kText},   {"button2action", kText},
    {"button3action", kText},   {"button4action", kText},
    {"button1visible", kFlag},  {"button2visible", kFlag},
    {"button3visible", kFlag},  {"button4visible", kFlag},
    {"buttonsloading", kFlag},  {"loading", kText},
}};

// Four slides with four keys each make 16, and the last three keys belong to no slide. A slide's
// keys stand together here, unlike the button keys above.
inline constexpr std::array<StateKey, 19> kIntro{{
    {"slide1logo", kText},       {"slide1heading", kText},    {"slide1subheading", kText},
    {"slide1background", kText}, {"slide2logo", kText},       {"slide2heading", kText},
    {"slide2subheading", kText}, {"slide2background", kText}, {"slide3logo", kText},
    {"slide3heading", kText},    {"slide3subheading", kText}, {"slide3background", kText},
    {"slide4logo", kText},       {"slide4heading", kText},    {"slide4subheading", kText},
    {"slide4background", kText}, {"signin", kText},           {"signup", kText},
    {"loading", kText},
}};

// "games" is a single text key, so a program filling this map gives it one string. "subheading"
// comes after it, so do not sort the rows into the order of the other screens.
inline constexpr std::array<StateKey, 5> kOtherGames{{
    {"background", kText},
    {"dismissable", kFlag},
    {"heading", kText},
    {"games", kText},
    {"subheading", kText},
}};

// Three of the 29 keys are flags: "dismissable", "loading" and "policychecked". The "error" keys
// are text, so they are filled with a string and not with true or false.
inline constexpr std::array<StateKey, 29> kUpgradeRequest{{
    {"logo", kText},
    {"background", kText},
    {"heading", kText},
    {"subheading", kText},
    {"email", kText},
    {"emailplaceholder", kText},
    {"emailerror", kText},
    {"receiptheading", kText},
    {"receiptbutton", kText},
    {"receiptdescription", kText},
    {"receiptlink", kText},
    {"receipterror", kText},
    {"detailsheading", kText},
    {"detailsplaceholder", kText},
    {"detailserror", kText},
    {"transactionidheading", kText},
    {"transactionidplaceholder", kText},
    {"transactioniddescription", kText},
    {"transactioniderror", kText},
    {"submit", kText},
    {"dismissable", kFlag},
    {"loading", kFlag},
    {"policy", kText},
    {"policychecked", kFlag},
    {"policyerror", kText},
    {"doneheading", kText},
    {"donesubheading", kText},
    {"requiredstring", kText},
    {"imagepath", kText},
}};

}  // namespace screen_keys_detail

// Every screen, in the order of the route table.
inline constexpr std::array<ScreenKeys, 7> kScreens{{
    {"/othergames", "OtherGamesScreen", screen_keys_detail::kOtherGames},
    {"/legacyupgraderequest", "LegacyUpgradeRequestScreen", screen_keys_detail::kUpgradeRequest},
    {"/options", "OptionsScreen", screen_keys_detail::kOptions},
    {"/loading", "LoadingScreen", screen_keys_detail::kLoading},
    {"/vexamointro", "VexamoIntroScreen", screen_keys_detail::kIntro},
    {"/notice", "NoticeScreen", screen_keys_detail::kNotice},
    {"/legal", "LegalScreen", screen_keys_detail::kLegal},
}};

// The screen of a route, or null for a route that shows "unknown route".
constexpr const ScreenKeys* screenOfRoute(std::string_view route) {
  // The comparison is exact, as in the module's own lookup: "/notice" finds the row with 13 keys,
  // while "/Notice" and "" find none.
  for (const ScreenKeys& screen : kScreens) {
    // Points into the constant table, so the caller must not free it and may keep it.
    if (screen.route == route) return &screen;
  }
  return nullptr;
}

}  // namespace sdkui::testing

#endif  // SDK_UI_TESTING_SCREEN_KEYS_H
