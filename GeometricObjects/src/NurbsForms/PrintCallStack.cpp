#include "PrintCallStack.h"

#include "KORStackTrace.h"
#include "KORTOVOutput.h"

#include <string>
#include <vector>

void PrintCallStack(KORTOVOutput& ioOutput)
{
  // Frames 0 and 1 are the capture and this function.
  const std::vector<std::string> frames = KORStackTrace(1024);
  for (size_t frame = 2; frame < frames.size(); ++frame)
    ioOutput << frames[frame] << "\n";
}
