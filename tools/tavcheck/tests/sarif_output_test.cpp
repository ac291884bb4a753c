// The SARIF log read back and held against the SARIF 2.1.0 schema: each object has the members
// the schema requires and no member it does not define (its objects allow no others), the levels
// and the column kind are among the schema's values, and every result names its rule and region.
#include "sarif_output.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "check_fixture.h"
#include "codes.h"
#include "json_reader.h"

namespace tavcheck {
namespace {

using preview::JsonValue;

// What the schema says of one kind of object: the members it requires, those of which one at
// least must be there ("anyOf"), the members it defines, and the kinds of the members that are
// objects or arrays of objects.
struct Shape {
  // The table in schema() fills a Shape by position: required, anyOf, defined, objects, arrays.
  // The first two have the same type, so swapping them would still compile and turn "all of these"
  // into "one of these". Lists at the end may be left out, as "multiformatMessage" does.
  std::vector<std::string> required = {};
  // Empty means that there is no such rule. A message, for example, needs "text" or "id" and may
  // have both.
  std::vector<std::string> anyOf = {};
  // Has to repeat the names from the other lists, since validate reports a member that is absent
  // here even when it is required or has a kind.
  std::set<std::string> defined = {};
  // The kind must be a key of schema(), where validate looks it up with at() and would throw for
  // an unknown one. A member without a kind here or in `arrays` is checked for its name alone, not
  // for its value: "artifacts" of a run may be there, but its contents are not looked at.
  std::map<std::string, std::string> objects = {};  // member -> its kind
  // validate wants an array for such a member and then checks its items one by one against the
  // kind. An empty array passes.
  std::map<std::string, std::string> arrays = {};   // member -> the kind of its items
};

// Built at the first call and shared by the later ones, so the recursion in validate doesn't copy
// the table for each object.
const std::map<std::string, Shape>& schema() {
  // The keys are this test's names for the kinds and need not be member names: the member "driver"
  // of a tool has the kind "component". A new kind of object in the log needs an entry here and a
  // link from its parent's `objects` or `arrays`; without the link validate won't descend into it.
  static const std::map<std::string, Shape> shapes = {
      {"sarifLog",
       {{"version", "runs"},
        {},
        {"$schema", "version", "runs", "inlineExternalProperties", "properties"},
        {},
        {{"runs", "run"}}}},
      {"run",
       {{"tool"},
        {},
        {"tool",
         "invocations",
         "conversion",
         "language",
         "versionControlProvenance",
         "originalUriBaseIds",
         "artifacts",
         "logicalLocations",
         "graphs",
         "results",
         "automationDetails",
         "runAggregates",
         "baselineGuid",
         "redactionTokens",
         "defaultEncoding",
         "defaultSourceLanguage",
         "newlineSequences",
         "columnKind",
         "externalPropertyFileReferences",
         "threadFlowLocations",
         "taxonomies",
         "addresses",
         "translations",
         "policies",
         "webRequests",
         "webResponses",
         "specialLocations",
         "properties"},
        {{"tool", "tool"}},
        {{"invocations", "invocation"}, {"results", "result"}}}},
      {"tool", {{"driver"}, {}, {"driver", "extensions", "properties"}, {{"driver", "component"}}}},
      {"component",
       {{"name"},
        {},
        {"guid",
         "name",
         "organization",
         "product",
         "productSuite",
         "shortDescription",
         "fullDescription",
         "fullName",
         "version",
         "semanticVersion",
         "dottedQuadFileVersion",
         "releaseDateUtc",
         "downloadUri",
         "informationUri",
         "globalMessageStrings",
         "notifications",
         "rules",
         "taxa",
         "locations",
         "language",
         "contents",
         "isComprehensive",
         "localizedDataSemanticVersion",
         "minimumRequiredLocalizedDataSemanticVersion",
         "associatedComponent",
         "translationMetadata",
         "supportedTaxonomies",
         "properties"},
        {},
        {{"rules", "rule"}}}},
      {"rule",
       {{"id"},
        {},
        {"id", "deprecatedIds", "guid", "deprecatedGuids", "name", "deprecatedNames",
         "shortDescription", "fullDescription", "messageStrings", "defaultConfiguration", "helpUri",
         "help", "relationships", "properties"},
        {{"shortDescription", "multiformatMessage"}, {"defaultConfiguration", "configuration"}}}},
      {"multiformatMessage", {{"text"}, {}, {"text", "markdown", "properties"}}},
      {"configuration", {{}, {}, {"enabled", "level", "rank", "parameters", "properties"}}},
      {"invocation",
       {{"executionSuccessful"},
        {},
        {"commandLine",
         "arguments",
         "responseFiles",
         "startTimeUtc",
         "endTimeUtc",
         "exitCode",
         "ruleConfigurationOverrides",
         "notificationConfigurationOverrides",
         "toolExecutionNotifications",
         "toolConfigurationNotifications",
         "exitCodeDescription",
         "exitSignalName",
         "exitSignalNumber",
         "processStartFailureMessage",
         "executionSuccessful",
         "machine",
         "account",
         "processId",
         "executableLocation",
         "workingDirectory",
         "environmentVariables",
         "stdin",
         "stdout",
         "stderr",
         "stdoutStderr",
         "properties"},
        {},
        {{"toolExecutionNotifications", "notification"}}}},
      {"notification",
       {{"message"},
        {},
        {"locations", "message", "level", "threadId", "timeUtc", "exception", "descriptor",
         "associatedRule", "properties"},
        {{"message", "message"}},
        {{"locations", "location"}}}},
      {"result",
       {{"message"},
        {},
        {"ruleId",
         "ruleIndex",
         "rule",
         "kind",
         "level",
         "message",
         "analysisTarget",
         "locations",
         "guid",
         "correlationGuid",
         "occurrenceCount",
         "partialFingerprints",
         "fingerprints",
         "stacks",
         "codeFlows",
         "graphs",
         "graphTraversals",
         "relatedLocations",
         "suppressions",
         "baselineState",
         "rank",
         "attachments",
         "hostedViewerUri",
         "workItemUris",
         "provenance",
         "fixes",
         "taxa",
         "webRequest",
         "webResponse",
         "properties"},
        {{"message", "message"}},
        {{"locations", "location"}}}},
      {"message", {{}, {"text", "id"}, {"text", "markdown", "id", "arguments", "properties"}}},
      {"location",
       {{},
        {},
        {"id", "physicalLocation", "logicalLocations", "message", "annotations", "relationships",
         "properties"},
        {{"physicalLocation", "physicalLocation"}}}},
      {"physicalLocation",
       {{},
        {"address", "artifactLocation"},
        {"address", "artifactLocation", "region", "contextRegion", "properties"},
        {{"artifactLocation", "artifactLocation"}, {"region", "region"}}}},
      {"artifactLocation", {{}, {}, {"uri", "uriBaseId", "index", "description", "properties"}}},
      {"region",
       {{},
        {"startLine", "charOffset", "byteOffset"},
        {"startLine", "startColumn", "endLine", "endColumn", "charOffset", "charLength",
         "byteOffset", "byteLength", "snippet", "message", "sourceLanguage", "properties"}}},
  };
  return shapes;
}

// Every way `value`, an object of kind `kind` at `path`, breaks the schema.
void validate(const JsonValue& value, const std::string& kind, const std::string& path,
              std::vector<std::string>& faults) {
  // The checks below look members up, which needs an object, so a wrong type is the one fault told
  // for this value.
  if (!value.isObject()) {
    faults.push_back(path + " is not an object");
    return;
  }
  const Shape& shape = schema().at(kind);
  // An object's own gaps are told before its members are visited, so a parent's missing members
  // precede its children's faults. TheSchemasShapeCatchesWhatBreaksIt relies on that order.
  for (const std::string& member : shape.required) {
    if (!value.find(member)) faults.push_back(path + " lacks " + member);
  }
  if (!shape.anyOf.empty()) {
    bool any = false;
    for (const std::string& member : shape.anyOf) any = any || value.find(member);
    if (!any) faults.push_back(path + " has none of the members one of which it needs");
  }
  // The walk goes through the members in the document's order and extends the path as it descends,
  // so a fault names its place, such as log.runs[0].results[0].message.
  for (const auto& [member, child] : value.asObject()) {
    if (!shape.defined.contains(member)) faults.push_back(path + " has " + member);
    if (const auto object = shape.objects.find(member); object != shape.objects.end()) {
      validate(child, object->second, path + "." + member, faults);
    }
    if (const auto array = shape.arrays.find(member); array != shape.arrays.end()) {
      // Without this the loop below would ask for the items of something that has none. The other
      // members are still checked.
      if (!child.isArray()) {
        faults.push_back(path + "." + member + " is not an array");
        continue;
      }
      for (std::size_t i = 0; i < child.asArray().size(); ++i) {
        validate(child.asArray()[i], array->second,
                 path + "." + member + "[" + std::to_string(i) + "]", faults);
      }
    }
  }
}

// The closed set of values that SARIF allows for a level.
const std::set<std::string> kLevels = {"none", "note", "warning", "error"};

// Builds a real comparison, puts its findings into a RunSummary by hand, and reads the document
// back. First the shape of the whole log is checked, then its values against the findings they
// came from.
TEST(SarifOutputTest, TheLogHasTheShapeOfTheSchema) {
  const Folder folder;
  // Against this reference the translation gives three findings: the changed token of A, the
  // absent B, and the "]" in C's text. C is not in the reference either, but its broken text is
  // reported alone, with no extra-key beside it, so three codes are expected at the end.
  folder.write("reference.txt", "start M1 end\n[A:M1] Score ~1~\n[B] Bye\n[END]");
  // A changed token, a key not translated, a "]" in a text, and a name that needs escaping.
  folder.write("my translation.txt", "start M1 end\n[A:M1] Puntos ~2~\n[C] x]\n[END]");
  RunSummary run;
  const CheckedSource reference = checkSource(folder.path("reference.txt"), {});
  CheckedSource translation = checkSource(folder.path("my translation.txt"), {});
  compareWithReference(translation, reference, kDefaultMaxGrowth);
  // A copy, so that translation.findings stays whole for the comparison with the results below.
  run.findings = translation.findings;
  // An unreadable file and the status 2 stand for a run that did not get through its work. The
  // invocation at the end must tell this with executionSuccessful false, unlike a run that merely
  // found errors.
  run.unreadable = {"missing.txt"};
  run.status = 2;
  const JsonValue log = preview::readJson(sarifDocument(run));

  std::vector<std::string> faults;
  validate(log, "sarifLog", "log", faults);
  // Compared with an empty list rather than tested with empty(), so that a failure prints the
  // faults.
  EXPECT_EQ(faults, std::vector<std::string>{});
  EXPECT_EQ(log.find("version")->asString(), "2.1.0");
  const JsonValue& first = log.find("runs")->asArray().at(0);
  // The columns that the regions carry are to be read as UTF-16 code units.
  EXPECT_EQ(first.find("columnKind")->asString(), "utf16CodeUnits");
  const JsonValue& driver = *first.find("tool")->find("driver");
  EXPECT_EQ(driver.find("name")->asString(), "tavcheck");

  const preview::JsonArray& rules = driver.find("rules")->asArray();
  // The rules are the whole table of codes, whether or not a code occurs in this run, which gives
  // a ruleIndex a fixed list to point into.
  EXPECT_EQ(rules.size(), allCodes().size());
  for (const JsonValue& rule : rules) {
    EXPECT_TRUE(kLevels.contains(rule.find("defaultConfiguration")->find("level")->asString()));
  }

  const preview::JsonArray& results = first.find("results")->asArray();
  // The results are matched with the findings by index, so they must be as many and in the same
  // order. The assertion keeps the loop from reading past the end of the findings.
  ASSERT_EQ(results.size(), translation.findings.size());
  std::set<std::string> seen;
  for (std::size_t i = 0; i < results.size(); ++i) {
    const JsonValue& result = results[i];
    const Finding& finding = translation.findings[i];
    const std::string& ruleId = result.find("ruleId")->asString();
    seen.insert(ruleId);
    EXPECT_EQ(ruleId, finding.code);
    // ruleIndex and ruleId say the same thing twice. The rule at that index must carry the
    // result's own id, or a viewer would show the text of another rule.
    EXPECT_EQ(rules.at(static_cast<std::size_t>(result.find("ruleIndex")->asInteger()))
                  .find("id")
                  ->asString(),
              ruleId);
    EXPECT_EQ(result.find("level")->asString(), severityName(finding.severity));
    const JsonValue& location = *result.find("locations")->asArray().at(0).find("physicalLocation");
    const JsonValue& region = *location.find("region");
    // The finding's line and column are unsigned while the JSON integers are signed, hence the
    // casts.
    EXPECT_EQ(region.find("startLine")->asInteger(), static_cast<std::int64_t>(finding.line));
    EXPECT_EQ(region.find("startColumn")->asInteger(), static_cast<std::int64_t>(finding.column));
    // SARIF counts columns from 1, so a 0 would be invalid even if the finding had it.
    EXPECT_GE(region.find("startColumn")->asInteger(), 1);
    // The file is an absolute path with a space in its name, so this goes through the escaping
    // too; FileNamesBecomeUriReferences holds uriOf itself to fixed results.
    EXPECT_EQ(location.find("artifactLocation")->find("uri")->asString(), uriOf(finding.file));
  }
  EXPECT_EQ(seen, (std::set<std::string>{"tokens", "missing-key", "e90"}));

  const JsonValue& invocation = first.find("invocations")->asArray().at(0);
  EXPECT_FALSE(invocation.find("executionSuccessful")->asBool());
  EXPECT_EQ(invocation.find("exitCode")->asInteger(), 2);
}

// Tests validate itself: if it overlooked faults, the empty list in TheLogHasTheShapeOfTheSchema
// would prove nothing.
TEST(SarifOutputTest, TheSchemasShapeCatchesWhatBreaksIt) {
  // One fault of each sort: a driver without its required name, a member the schema doesn't
  // define, and a message, a physical location and a region that lack the members of which one
  // must be there. The region alone doesn't satisfy the physical location, which needs an address
  // or an artifactLocation.
  const JsonValue log = preview::readJson(
      R"({"version": "2.1.0", "runs": [{"tool": {"driver": {}}, "bogus": 1,
          "results": [{"message": {}, "locations": [{"physicalLocation": {"region": {}}}]}]}]})");
  std::vector<std::string> faults;
  validate(log, "sarifLog", "log", faults);
  // The order is the order of the walk: "tool" comes before "bogus" and "results" in the document,
  // and physicalLocation is judged before the region inside it.
  EXPECT_EQ(faults, (std::vector<std::string>{
                        "log.runs[0].tool.driver lacks name",
                        "log.runs[0] has bogus",
                        "log.runs[0].results[0].message has none of the members one of which it "
                        "needs",
                        "log.runs[0].results[0].locations[0].physicalLocation has none of the "
                        "members one of which it needs",
                        "log.runs[0].results[0].locations[0].physicalLocation.region has none of "
                        "the members one of which it needs",
                    }));
}

TEST(SarifOutputTest, FileNamesBecomeUriReferences) {
  struct Case {
    std::string_view path;
    // Given explicitly so that both kinds of path are tested on any system. The same name differs
    // by form: in "texts\ru.txt" the backslash separates folders on Windows, while on POSIX it is
    // a character of the name and becomes %5C.
    PathForm form;
    std::string_view uri;
  };
  // An absolute path becomes a file: URI and a relative one stays a relative reference. A colon in
  // a relative name must be escaped, as "C:ru.txt" would otherwise read as a URI with the scheme
  // "C". Characters with a meaning in URIs are escaped too, "#" to %23, and text beyond ASCII byte
  // by byte, so the two UTF-8 bytes of "é" give %C3%A9. For a network share the server takes the
  // host's place, which leaves two slashes after "file:" instead of three.
  const Case cases[] = {
      {"texts/english.txt", PathForm::posix, "texts/english.txt"},
      {"my translation.txt", PathForm::posix, "my%20translation.txt"},
      {"/home/loc/ru#1.txt", PathForm::posix, "file:///home/loc/ru%231.txt"},
      {"caf\xC3\xA9.txt", PathForm::posix, "caf%C3%A9.txt"},
      // One name, in the folder, on a POSIX system.
      {"C:\\texts\\ru.txt", PathForm::posix, "C%3A%5Ctexts%5Cru.txt"},
      {"texts\\ru.txt", PathForm::windows, "texts/ru.txt"},
      {"C:\\texts\\ru.txt", PathForm::windows, "file:///C:/texts/ru.txt"},
      {"d:/loc/my ru.txt", PathForm::windows, "file:///d:/loc/my%20ru.txt"},
      {"\\\\server\\share\\ru.txt", PathForm::windows, "file://server/share/ru.txt"},
      {"\\texts\\ru.txt", PathForm::windows, "file:///texts/ru.txt"},  // on the current drive
      {"C:ru.txt", PathForm::windows, "C%3Aru.txt"},  // in the drive's current folder: relative
  };
  for (const Case& c : cases) EXPECT_EQ(uriOf(c.path, c.form), c.uri) << c.path;
}

}  // namespace
}  // namespace tavcheck
