#ifndef KORContainerFile_h
#define KORContainerFile_h

#include <functional>
#include <ostream>

// Saving a container into a file by name. iWrite puts the container on the stream it is given.
// - An existing regular file is replaced only once the new one is whole: the bytes go to a new file
//   beside it (same folder, unique name, the old file's permissions), which is synced and then renamed
//   over it, so that a save that fails or is interrupted leaves the previous file as it was. A link
//   to a regular file replaces the file it leads to.
// - A target that is not a regular file (a device, a pipe) is written in place, never replaced.
// - Any failure (a missing folder, a file that may not be written, a full disk) raises the internal
//   error "GeoObIntContainerNotSaved" with the file name and the system's reason, and leaves no new
//   file behind; an error raised by iWrite passes on the same way.
void KORSaveContainerFile(const char* iFileName, const std::function<void(std::ostream&)>& iWrite);

// A stream that a container was saved to: when it failed, the same error with iTarget as the name.
void KORCheckSavedStream(const std::ostream& iStream, const char* iTarget);

#endif
