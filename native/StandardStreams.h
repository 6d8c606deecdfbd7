#pragma once
// The standard streams of the native programs: one closed by the caller
// never lends its number to a file, and what was written to standard output
// must have arrived.

#include <string>

namespace pel {

// A standard stream the caller closed is opened on /dev/null, so that no file
// this run opens takes its number; standard output is opened for reading
// only, so that every write to it fails and is reported. Call at the start.
void HoldStandardStreams();

// Flushes and closes standard output: a failed write, flush or close is said
// on stderr after `who` ("tavolin show") and makes a status of 0 into 1.
// Returns the status to exit with.
int FinishStandardOutput(const std::string& who, int status);

}  // namespace pel
