// The generator's checks of the declarations: the module's own are sound, and each kind of fault
// is named with its screen.
#include "generator/declaration_check.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "generator/names.h"
#include "screens/screen_contracts.h"

namespace sdkui::generator {
namespace {

// kScreenContracts is the table that the generator's run() checks before it writes, so a faulty
// declaration fails here too. Comparing with an empty vector, and not asking for empty(), makes a
// failure print the problems themselves.
TEST(DeclarationCheck, TheModulesDeclarationsAreSound) {
  EXPECT_EQ(declarationProblems(kScreenContracts), std::vector<std::string>{});
}

// A sound key list for the cases whose fault lies in the type name or the route, so that the keys
// add no second problem.
constexpr StateKey kGoodKeys[] = {textKey("heading", "the heading")};
constexpr ActionArgument kTwoTexts[] = {{.name = "a", .meaning = "one"},
                                        {.name = "b", .meaning = "two"}};
constexpr ActionArgument kOneFlag[] = {{.name = "on", .type = KeyType::kFlag, .meaning = "on"}};
// Names become parameter names in the C++ sender and in the Java constructor, and neither language
// takes two parameters of one name.
constexpr ActionArgument kTwice[] = {{.name = "a", .meaning = "one"},
                                     {.name = "a", .meaning = "two"}};
constexpr StateKey kTwiceKeys[] = {textKey("heading", "one"), textKey("heading", "two")};
// All lower case, so it passes the spelling rule and is refused for being in the list of reserved
// words.
constexpr StateKey kReservedKey[] = {textKey("default", "a word C++ keeps")};
constexpr StateKey kUpperKey[] = {textKey("Heading", "not lower case")};
constexpr StateKey kFlagWithText[] = {flagKey("on", "a flag").initially("yes")};
constexpr StateKey kTextWithFlag[] = {textKey("label", "a text").initially(true)};
// A list key with a bound of 0. The bound is written into the generated copyList call and into the
// Java documentation, so a list needs a real one.
constexpr StateKey kUnboundList[] = {listKey("games", 0, "identifiers")};
// The reverse of the list above: a bound on a key that is not a list. The key is written out
// member by member, since textKey as used here takes a name and a meaning but no bound.
constexpr StateKey kBoundText[] = {
    {.name = "label", .meaning = "a text", .mostItems = 3},
};
// The two escaped bytes are a no-break space in UTF-8, which looks like a plain space in an
// editor. The hex escape ends before "line" because 'l' is no hex digit; a letter from a to f
// there would be read as part of it.
constexpr StateKey kNotAscii[] = {textKey("heading", "the heading\xc2\xa0line")};
// The writers read arguments[0] alone for the kText shape, so a second argument would be in the
// signature and yet not be sent.
constexpr Action kTextShapeWithTwo[] = {
    {.name = "go", .shape = ArgumentShape::kText, .arguments = kTwoTexts}};
constexpr Action kTextShapeWithFlag[] = {
    {.name = "go", .shape = ArgumentShape::kText, .arguments = kOneFlag}};
// Without arguments the Java writer would have no item to test and would write an empty condition,
// "if ()", which does not compile.
constexpr Action kEmptyList[] = {{.name = "go", .shape = ArgumentShape::kList}};
// The shape is left at its default, which has to count as taking no arguments for this to be a
// fault.
constexpr Action kNoneWithArguments[] = {{.name = "go", .arguments = kTwoTexts}};
constexpr Action kArgumentTwice[] = {
    {.name = "go", .shape = ArgumentShape::kList, .arguments = kTwice}};

TEST(DeclarationCheck, EachFaultIsNamedWithItsScreen) {
  // Each row is sound but for one fault. The contracts refer to the constexpr arrays above, which
  // last as long as the program.
  const struct {
    ScreenContract screen;
    const char* fault;  // a part of the one problem reported
  } cases[] = {
      {{.type = "Notice", .route = "/n", .keys = kGoodKeys}, "NameScreen"},
      {{.type = "noticeScreen", .route = "/n", .keys = kGoodKeys}, "NameScreen"},
      {{.type = "NoticeScreen", .route = "notice", .keys = kGoodKeys}, "the route \"notice\""},
      {{.type = "NoticeScreen", .route = "/Notice", .keys = kGoodKeys}, "the route"},
      {{.type = "NoticeScreen", .route = "/n", .keys = kTwiceKeys}, "declared twice"},
      {{.type = "NoticeScreen", .route = "/n", .keys = kReservedKey}, "\"default\""},
      {{.type = "NoticeScreen", .route = "/n", .keys = kUpperKey}, "\"Heading\""},
      {{.type = "NoticeScreen", .route = "/n", .keys = kFlagWithText}, "truth value with"},
      {{.type = "NoticeScreen", .route = "/n", .keys = kTextWithFlag}, "text with a truth value"},
      {{.type = "NoticeScreen", .route = "/n", .keys = kUnboundList}, "bound on its identifiers"},
      {{.type = "NoticeScreen", .route = "/n", .keys = kBoundText}, "bound on its identifiers"},
      {{.type = "NoticeScreen", .route = "/n", .keys = kNotAscii}, "printable ASCII"},
      {{.type = "NoticeScreen", .route = "/n", .actions = kTextShapeWithTwo}, "do not fit"},
      {{.type = "NoticeScreen", .route = "/n", .actions = kTextShapeWithFlag}, "do not fit"},
      {{.type = "NoticeScreen", .route = "/n", .actions = kEmptyList}, "do not fit"},
      {{.type = "NoticeScreen", .route = "/n", .actions = kNoneWithArguments}, "do not fit"},
      {{.type = "NoticeScreen", .route = "/n", .actions = kArgumentTwice}, "given once"},
  };
  // The loop variable is a reference to the row, so the pointer put into the array below is to the
  // contract in the table and not to a copy.
  for (const auto& c : cases) {
    const std::array<const ScreenContract*, 1> one{&c.screen};
    const std::vector<std::string> problems = declarationProblems(one);
    // Exactly one problem: a fault must not set off a second report. This is an ASSERT because the
    // next lines read problems[0], which an empty vector does not have.
    ASSERT_EQ(problems.size(), 1u) << c.fault;
    EXPECT_NE(problems[0].find(c.fault), std::string::npos) << problems[0];
    // rfind with position 0 can match at the start alone, so this tests that the problem begins
    // with the screen's type and ": ", as in "NoticeScreen: ".
    EXPECT_EQ(problems[0].rfind(std::string(c.screen.type) + ": ", 0), 0u) << problems[0];
  }
  // Two screens with one route, or one type name.
  const ScreenContract first{.type = "FirstScreen", .route = "/same", .keys = kGoodKeys};
  const ScreenContract second{.type = "SecondScreen", .route = "/same", .keys = kGoodKeys};
  // The second entry repeats the route of the first. The third is the first again and repeats both
  // its type name and its route, so one problem and then two make the three expected below.
  const std::array<const ScreenContract*, 3> three{&first, &second, &first};
  const std::vector<std::string> problems = declarationProblems(three);
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("the route \"/same\""), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("type name"), std::string::npos) << problems[1];
}

// The expected values are what the writers put into file names, class names, constants and
// comments, so a change here changes the generated code.
TEST(GeneratorNames, NamesAndTextsAsTheBindingsWriteThem) {
  EXPECT_EQ(snakeCase("OtherGamesScreen"), "other_games_screen");
  EXPECT_EQ(snakeCase("LoadingScreen"), "loading_screen");
  EXPECT_EQ(capitalised("gametapped"), "Gametapped");
  EXPECT_EQ(upperCase("button1action"), "BUTTON1ACTION");
  // Digits are allowed anywhere but in the first place.
  for (const char* name : {"heading", "button1action", "link3url", "next", "submit", "x1"}) {
    EXPECT_TRUE(isPlainName(name)) << name;
  }
  // The refused names cover the separate rules: empty, a digit first, a capital, an underscore, a
  // hyphen, and reserved words. "null" and "boolean" are reserved in Java and not in C++, and are
  // refused all the same, since one name serves both bindings.
  for (const char* name : {"", "1link", "Heading", "button_1", "default", "class", "null",
                           "boolean", "new", "link-1"}) {
    EXPECT_FALSE(isPlainName(name)) << name;
  }
  // The result includes the surrounding quotes. Both the quotes and the lone backslash within the
  // text gain a backslash before them.
  EXPECT_EQ(literal("may hold \"[orientation]\" and \\"), R"("may hold \"[orientation]\" and \\")");
  // The space at the front is part of the result, as the Java writer puts it straight after the
  // full stop of the key's meaning.
  EXPECT_EQ(listBound(listKey("games", 7, "identifiers")), " The first 7 identifiers are taken.");
  EXPECT_EQ(listBound(textKey("heading", "the heading")), "");
  // "one two" takes 7 characters and " three" would make it 13, over 9; "three four" would take
  // 10, so these two part as well.
  EXPECT_EQ(wrapped("one two three four", 9),
            (std::vector<std::string>{"one two", "three", "four"}));
  // A word longer than the width, here 21 characters against 5, is left whole on its own line and
  // not cut.
  EXPECT_EQ(wrapped("averyveryverylongword x", 5),
            (std::vector<std::string>{"averyveryverylongword", "x"}));
}

}  // namespace
}  // namespace sdkui::generator
