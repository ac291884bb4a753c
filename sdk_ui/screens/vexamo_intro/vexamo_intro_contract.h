// The intro slides' contract: four slides of a logo, a heading, a sub-heading and a background
// each (the copy takes them slide by slide), the texts of the sign-in button and the sign-up link,
// and the progress text that swaps everything for the loading view.
#ifndef SDK_UI_SCREENS_VEXAMO_INTRO_VEXAMO_INTRO_CONTRACT_H
#define SDK_UI_SCREENS_VEXAMO_INTRO_VEXAMO_INTRO_CONTRACT_H

#include "bridge/screen_contract.h"

namespace sdkui {

// The slide keys follow one pattern, "slide", the number from 1 to 4, then the field, because
// allSlides() builds the names instead of spelling them out: group "slide", number 3 and field
// "heading" read "slide3heading". The SlideField check stops the build if a field it uses lacks a
// text key for one of the slides, so renaming a field means changing it in all four groups and in
// allSlides() together.
inline constexpr StateKey kVexamoIntroKeys[] = {
    textKey("slide1logo", "asset path of slide 1's logo"),
    textKey("slide1heading", "slide 1's heading; the slide exists while it is not empty"),
    textKey("slide1subheading", "slide 1's sub-heading"),
    textKey("slide1background",
            "asset path of slide 1's background; may hold \"[orientation]\". A lone slide, "
            "whichever it is, shows over this picture"),
    textKey("slide2logo", "asset path of slide 2's logo"),
    textKey("slide2heading", "slide 2's heading; the slide exists while it is not empty"),
    textKey("slide2subheading", "slide 2's sub-heading"),
    textKey("slide2background", "asset path of slide 2's background; may hold \"[orientation]\""),
    textKey("slide3logo", "asset path of slide 3's logo"),
    textKey("slide3heading", "slide 3's heading; the slide exists while it is not empty"),
    textKey("slide3subheading", "slide 3's sub-heading"),
    textKey("slide3background", "asset path of slide 3's background; may hold \"[orientation]\""),
    textKey("slide4logo", "asset path of slide 4's logo"),
    textKey("slide4heading", "slide 4's heading; the slide exists while it is not empty"),
    textKey("slide4subheading", "slide 4's sub-heading"),
    textKey("slide4background", "asset path of slide 4's background; may hold \"[orientation]\""),
    textKey("signin", "label of the sign-in button"),
    textKey("signup", "text of the sign-up link"),
    textKey("loading", "progress text; when not empty, the screen shows only the loading view"),
};

// The screen state's signIn() and signUp() send the first two, through sendVexamosignin() and
// sendVexamosignup().
inline constexpr Action kVexamoIntroActions[] = {
    {.name = "vexamosignin", .sentWhen = "a tap on the sign-in button"},
    {.name = "vexamosignup", .sentWhen = "a tap on the sign-up link"},
    kDismissAction,
};

// Has to stay constexpr: SlideField's consteval constructor passes this contract to
// declaresNumberedKeys, which needs its keys while compiling. The four slides promised here match
// kSlideCount, so a fifth would need its own four keys, a higher kSlideCount and a new wording of
// the summary.
inline constexpr ScreenContract kVexamoIntroContract{
    .type = "VexamoIntroScreen",
    .route = "/vexamointro",
    .summary =
        "The introduction to the player-account service: up to four slides (a logo, a "
        "heading and a sub-heading over a full-screen picture) that the user swipes "
        "between, with dots that show and select the current one, and below them a "
        "sign-in button and a sign-up link. A non-empty \"loading\" shows the loading view "
        "instead.",
    .keys = kVexamoIntroKeys,
    .actions = kVexamoIntroActions,
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_VEXAMO_INTRO_VEXAMO_INTRO_CONTRACT_H
