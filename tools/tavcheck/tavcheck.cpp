/*
 * Runs the whole check, from the command words to the exit status. Once requests for information
 * or help are answered, the metrics file is checked first, then the reference source if one is
 * given, then the sources in the order the settings hold them, compared with the reference where
 * they are other files. Findings pass through one function that sets severities, prints the text
 * form and stores them in a shared summary. From that summary come the totals, the exit status and
 * the JSON or SARIF document written at the end.
 */
#include "tavcheck.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "command_line.h"
#include "comparison.h"
#include "info_request.h"
#include "json_output.h"
#include "sarif_output.h"
#include "source_check.h"

namespace tavcheck {
namespace {

// Two spellings of one path, such as a.txt and ./a.txt, count as the same file. If the file system
// cannot tell, the error code keeps equivalent() from throwing and the answer is false.
bool sameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code fault;
  return std::filesystem::equivalent(a, b, fault);
}

struct Counts {
  std::size_t errors = 0;
  std::size_t warnings = 0;
};

Counts countOf(const std::vector<Finding>& findings) {
  Counts counts;
  for (const Finding& finding : findings) {
    if (finding.severity == Severity::error) ++counts.errors;
    if (finding.severity == Severity::warning) ++counts.warnings;
  }
  return counts;
}

class Run {
 public:
  Run(const Settings& settings, std::ostream& out, std::ostream& err, bool progress)
      : settings_(settings), out_(out), err_(err), progress_(progress) {}

  int run();

 private:
  void unreadable(const std::string& path) {
    summary_.unreadable.push_back(path);
    err_ << "tavcheck: cannot read " << path << "\n";
  }
  // Gives the findings the severities the command line asks for, prints them in the text form
  // and keeps them for the others; answers how many errors and warnings they are.
  Counts emit(std::vector<Finding> findings, const CheckedSource* source) {
    settings_.severities.apply(findings);
    const Counts counts = countOf(findings);
    for (Finding& finding : findings) {
      if (text()) {
        out_ << formatFinding(finding) << "\n";
        if (settings_.carets) out_ << excerptFor(finding, source);
      }
      // Moved only after printing, since the text form and the excerpt still read the finding.
      summary_.findings.push_back(std::move(finding));
    }
    return counts;
  }
  // Worked out as the finding is printed, so that the lines of many findings are never held.
  static std::string excerptFor(const Finding& finding, const CheckedSource* source) {
    // A finding that brings its own excerpt keeps it; without a source or its places there are no
    // lines to quote, so the result is then empty.
    if (!finding.excerpt.empty() || source == nullptr || !source->places) return finding.excerpt;
    return excerptOf(*source->places, {finding.line, finding.column}, source->codePage);
  }
  bool text() const { return settings_.format == OutputFormat::text; }
  void showProgress(std::size_t index, const std::string& path) {
    if (!progress_ || settings_.sources.size() < 2) return;
    // The carriage return and the erase sequence overwrite the previous path in place; the first
    // of three sources shows as [1/3].
    err_ << "\r\033[K[" << index + 1 << "/" << settings_.sources.size() << "] " << path
         << std::flush;
  }
  void endProgress() {
    if (progress_ && settings_.sources.size() >= 2) err_ << "\r\033[K" << std::flush;
  }

  // Held by reference, so the settings must outlive the run.
  const Settings& settings_;
  std::ostream& out_;
  std::ostream& err_;
  bool progress_;
  RunSummary summary_;
};

int Run::run() {
  CheckOptions options = settings_.check;
  if (options.metricsPath) {
    if (std::optional<Finding> fault = checkMetrics(*options.metricsPath)) {
      // An unreadable metrics file joins the unreadable paths and so decides the exit status; its
      // other faults count as findings, with no source to quote from.
      if (fault->code == numberedCode(73)) {
        unreadable(*options.metricsPath);
      } else {
        emit({std::move(*fault)}, nullptr);
      }
      options.metricsPath.reset();  // the sources are checked without the font
    }
  }

  // The reference is read for its keys, texts and tokens only: untranslated, whatever the maps.
  std::optional<CheckedSource> reference;
  if (settings_.reference) {
    CheckOptions referenceOptions = options;
    referenceOptions.noTranslation = true;
    referenceOptions.metricsPath.reset();
    referenceOptions.metricsGiven = false;
    reference = checkSource(*settings_.reference, referenceOptions);
    if (!reference->readable) {
      unreadable(*settings_.reference);
      // Without a reference the sources are still checked, only not compared, while the path
      // recorded above still sets the exit status.
      reference.reset();
    } else {
      bool checkedToo = false;
      for (const std::string& source : settings_.sources) {
        checkedToo = checkedToo || sameFile(source, *settings_.reference);
      }
      // Its problems matter to every comparison; as a source of its own it is checked in full.
      if (!checkedToo) {
        std::vector<Finding> errors = std::move(reference->findings);
        settings_.severities.apply(errors);  // its errors as the command line makes them
        std::erase_if(errors,
                      [](const Finding& finding) { return finding.severity != Severity::error; });
        sortByPlace(errors);
        emit(std::move(errors), &*reference);
      }
    }
  }

  for (std::size_t i = 0; i < settings_.sources.size(); ++i) {
    const std::string& path = settings_.sources[i];
    showProgress(i, path);
    CheckedSource checked = checkSource(path, options);
    if (!checked.readable) {
      endProgress();
      unreadable(path);
      continue;
    }
    const bool isReference = reference && sameFile(path, *settings_.reference);
    if (reference && !isReference) {
      compareWithReference(checked, *reference, settings_.maxGrowth);
    }
    // Follows the comparison, so that any findings it adds to this source are put in place as
    // well.
    sortByPlace(checked.findings);
    SourceSummary summary;
    summary.file = path;
    summary.wide = checked.wide;
    // Must come before the findings are moved out below; the excerpts then need only the places
    // and the code page, which stay.
    summary.statistics = statisticsOf(checked, reference && !isReference ? &*reference : nullptr);
    endProgress();
    const Counts counts = emit(std::move(checked.findings), &checked);
    summary.errors = counts.errors;
    summary.warnings = counts.warnings;
    if (text()) out_ << formatStatistics(path, summary.statistics) << "\n";
    summary_.sources.push_back(std::move(summary));
  }
  endProgress();

  // Counted over the stored findings rather than summed from the sources, because metrics faults
  // and errors emitted for the reference alone belong to no source summary.
  const Counts total = countOf(summary_.findings);
  summary_.errors = total.errors;
  summary_.warnings = total.warnings;
  // With no errors and two warnings, the run has findings only if warnings count as errors.
  const bool findings =
      summary_.errors > 0 || (settings_.warningsAreErrors && summary_.warnings > 0);
  // Unreadable paths outrank findings: one such path beside three errors still gives kExitUsage.
  summary_.status = !summary_.unreadable.empty() ? kExitUsage
                    : findings                   ? kExitFindings
                                                 : kExitClean;
  if (settings_.format == OutputFormat::json) out_ << jsonDocument(summary_);
  if (settings_.format == OutputFormat::sarif) out_ << sarifDocument(summary_);
  out_.flush();
  return summary_.status;
}

}  // namespace

int runTavcheck(std::span<const std::string> words, std::ostream& out, std::ostream& err,
                bool progress) {
  // Answered before any word is read as a source, an option or an option's value.
  if (tavrix::answerInfoRequest(words, "tavcheck", usageText, out)) return kExitClean;
  const std::variant<Settings, UsageError> parsed = parseCommandLine(words);
  if (const UsageError* usage = std::get_if<UsageError>(&parsed)) {
    err << "tavcheck: " << usage->message << "\n" << usageLine();
    return kExitUsage;
  }
  const Settings& settings = std::get<Settings>(parsed);
  if (settings.help) {
    out << usageText();
    return kExitClean;
  }
  Run run(settings, out, err, progress);
  return run.run();
}

}  // namespace tavcheck
