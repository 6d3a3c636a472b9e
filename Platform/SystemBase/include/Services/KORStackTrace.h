#ifndef KORStackTrace_h
#define KORStackTrace_h

#include <string>
#include <vector>

// The length at which the texts of stack frames are cut unless told otherwise.
inline constexpr int KORStackFrameLength = 1024;

// The call stack of the calling thread, frame by frame from the innermost, each frame's text cut
// at iMaxFrameLength characters.
std::vector<std::string> KORStackTrace(int iMaxFrameLength = KORStackFrameLength);

#endif
