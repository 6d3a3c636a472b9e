#ifndef KORSaveContainerFile_h
#define KORSaveContainerFile_h

#include <functional>
#include <ostream>

// Saves a file by name; iWrite puts its bytes on the stream it is given. The result is 0, or the
// system's error number of the first failure.
// - Nothing is written when KORFileAccess refuses writing the target (when it exists) or its folder.
// - An existing regular file is replaced only once the new one is whole: the bytes go to a new file
//   beside it (same folder, unique name, the old file's permissions), which is synced and then renamed
//   over it, and the folder is synced, so that a save that fails or is interrupted leaves the previous
//   file as it was (a folder that cannot be synced gets the previous file back). A link
//   to a regular file replaces the file it leads to. The rename replaces the file whatever its mode.
// - A target that is not a regular file (a device, a pipe) is written in place, never replaced.
// - A failure leaves no new file behind; an error raised by iWrite passes on the same way.
[[nodiscard]] int KORSaveContainerFile(const char* iFileName, const std::function<void(std::ostream&)>& iWrite);

#endif
