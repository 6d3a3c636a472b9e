#ifndef KORContainerFile_h
#define KORContainerFile_h

#include <functional>
#include <ostream>

// Saving a container into a file by name through the durable write (KORSaveContainerFile). Any
// failure (a missing folder, a file that may not be written, a full disk) raises the internal error
// "GeoObIntContainerNotSaved" with the file name and the system's reason; an error raised by iWrite
// passes on.
void KORWriteContainerFile(const char* iFileName, const std::function<void(std::ostream&)>& iWrite);

// A stream that a container was saved to: when it failed, the same error with iTarget as the name.
void KORCheckSavedStream(const std::ostream& iStream, const char* iTarget);

#endif
