#ifndef KORStackTrace_h
#define KORStackTrace_h

#include <string>
#include <vector>

// The call stack of the calling thread, frame by frame from the innermost, each frame's text cut
// at iMaxFrameLength characters.
std::vector<std::string> KORStackTrace(int iMaxFrameLength = 1024);

#endif
