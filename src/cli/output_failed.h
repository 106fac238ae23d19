// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A span's output that can no longer be written (its reader has gone, the disk is full) ends the
// walk over the days at once, rather than after every day nobody will read has been calculated.
// This holds also where SIGPIPE is ignored and a write to a closed pipe only fails.

#include <ostream>

#include "cli/options.h"

namespace vedoria {

struct OutputFailed {};

// Throws OutputFailed once a write to `out` has failed; a walk's visitor calls it after writing.
inline void StopUnlessWritten(const std::ostream& out) {
  if (!out) throw OutputFailed{};
}

// The exit code of a span once its walk has ended: answered when all of its output is written,
// else refused, err told why.
inline int WrittenExitCode(std::ostream& out, std::ostream& err) {
  out.flush();
  if (out) return kExitAnswered;
  err << "vedoria-cli: the output could not be written\n";
  return kExitRefused;
}

}  // namespace vedoria
