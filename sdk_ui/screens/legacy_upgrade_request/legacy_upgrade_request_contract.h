// The legacy upgrade request form's contract: the texts of its head, its four sections and its
// closing message, the busy flag, the agreement's tick and the path of the receipt picture the
// host picked; and the form's own actions, among them "submit" with what the form holds.
#ifndef SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_LEGACY_UPGRADE_REQUEST_CONTRACT_H
#define SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_LEGACY_UPGRADE_REQUEST_CONTRACT_H

#include "bridge/screen_contract.h"

namespace sdkui {

// Describes the form as constant tables: the state it shows, the arguments of its submit action,
// its actions, and a record that binds these to a screen type and a route. Some names stand for
// different things in different tables: "email" is a heading as a key but the typed text as an
// argument, and "submit" and "policy" are both texts and actions. The host learns of a tick made
// by the user only through the "policychecked" argument of "submit", because the tap itself sends
// nothing.
inline constexpr StateKey kLegacyUpgradeRequestKeys[] = {
    textKey("logo", "asset path of the logo picture"),
    textKey("background", "asset path of the full-screen background; may hold \"[orientation]\"")
        .initially("assets/images/bg.[orientation].png"),
    textKey("heading", "the heading of the screen"),
    textKey("subheading", "the text under the heading"),
    textKey("email", "heading of the e-mail section (not the address itself)"),
    textKey("emailplaceholder", "hint shown in the empty e-mail field"),
    textKey("emailerror", "error of the e-mail section; empty shows none"),
    textKey("receiptheading", "heading of the receipt section"),
    textKey("receiptbutton", "label of the button that asks the host for a receipt picture"),
    textKey("receiptdescription", "explanation in the receipt section"),
    textKey("receiptlink", "link text shown right after the explanation"),
    textKey("receipterror", "error of the receipt section; empty shows none"),
    textKey("detailsheading", "heading of the details section"),
    textKey("detailsplaceholder", "hint shown in the empty details field"),
    textKey("detailserror", "error of the details section; empty shows none"),
    textKey("transactionidheading", "heading of the transaction ID section"),
    textKey("transactionidplaceholder", "hint shown in the empty transaction ID field"),
    textKey("transactioniddescription", "explanation in the transaction ID section"),
    textKey("transactioniderror", "error of the transaction ID section; empty shows none"),
    textKey("submit", "label of the submit button"),
    flagKey("dismissable", "shows the close cross"),
    flagKey("loading", "the submit button shows a spinner and ignores taps"),
    textKey("policy", "the agreement statement; parts in square brackets are links"),
    flagKey("policychecked",
            "whether the agreement box is ticked; a tap on the box flips it without telling the "
            "host"),
    textKey("policyerror", "error of the agreement; empty shows none"),
    textKey("doneheading", "when not empty, the closing message replaces the form"),
    textKey("donesubheading", "text under the closing heading"),
    textKey("requiredstring", "mark shown after the headings of the required sections"),
    watchedKey("imagepath",
               "path on the device of the picked receipt picture; empty means none. The picture "
               "is read when the path changes"),
};

// The "submit" entry below gives these the list shape, so their order is part of the contract. It
// is not the order of the keys above: the tick comes fourth and the transaction ID last. Only the
// tick is marked as a flag; the others leave the type at its default.
inline constexpr ActionArgument kSubmitArguments[] = {
    {.name = "email", .meaning = "the e-mail field's text"},
    {.name = "imagepath", .meaning = "\"imagepath\" as held"},
    {.name = "details", .meaning = "the details field's text"},
    {.name = "policychecked", .type = KeyType::kFlag, .meaning = "whether the box is ticked"},
    {.name = "transactionid", .meaning = "the transaction ID field's text"},
};

// Only "submit" names arguments here, so the entry for "policy" does not say which link part of
// the agreement was tapped. Since "submit" is sent even with empty fields or an unticked box,
// judging the form falls to the host, which reports through the error keys. Setting "loading" is
// how the host holds back further submits while it works.
inline constexpr Action kLegacyUpgradeRequestActions[] = {
    {.name = "pickproof", .sentWhen = "a tap on the receipt button, with or without a picture"},
    {.name = "morereceiptinfo", .sentWhen = "a tap on the \"receiptlink\" text"},
    {.name = "policy", .sentWhen = "a tap on a link part of the agreement text"},
    {.name = "submit",
     .shape = ArgumentShape::kList,
     .arguments = kSubmitArguments,
     .sentWhen = "a tap on the submit button while \"loading\" is false, whatever the form holds"},
    kDismissAction,
};

// Route names are compared exactly, so the slash and the lower case are part of the name. What
// ends the form is a "doneheading" that is not empty; "donesubheading" is only the text under it
// and does not replace the form by itself.
inline constexpr ScreenContract kLegacyUpgradeRequestContract{
    .type = "LegacyUpgradeRequestScreen",
    .route = "/legacyupgraderequest",
    .summary =
        "The form through which the user asks for the upgrade of a legacy purchase: an "
        "e-mail address, a picture of the receipt (the host picks it and sends its path), "
        "the transaction ID, optional details and a ticked agreement, sent with "
        "\"submit\". The host answers with \"loading\", the sections' errors and at last "
        "\"doneheading\" with \"donesubheading\", which replace the form.",
    .keys = kLegacyUpgradeRequestKeys,
    .actions = kLegacyUpgradeRequestActions,
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_LEGACY_UPGRADE_REQUEST_LEGACY_UPGRADE_REQUEST_CONTRACT_H
