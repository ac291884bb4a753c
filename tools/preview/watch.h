// preview --watch: the module stays up, and the scenario is played again whenever its file or a
// picture of its asset folder changes.
#ifndef PREVIEW_WATCH_H
#define PREVIEW_WATCH_H

#include "command_line.h"
#include "runner.h"
#include "transcript.h"

namespace preview {

// How often the watched files are looked at. A change is played once it has held still for one
// look, so a saved text shows after 250 to 500 ms.
inline constexpr int kWatchLookMs = 250;

// Plays `line.scenario` with `options` until the window closes, or until the last of
// `line.playings`. Each playing starts from the module's first route, as a first playing does.
// Returns the status of the last playing: 0, 1 when an expectation failed, 2 when the scenario
// could not be played.
int watchScenario(const CommandLine& line, const RunOptions& options, Transcript& transcript);

}  // namespace preview

#endif  // PREVIEW_WATCH_H
