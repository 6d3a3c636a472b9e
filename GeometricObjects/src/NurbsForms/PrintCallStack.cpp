#include "PrintCallStack.h"

#include "KORStackTrace.h"
#include "KORTOVOutput.h"

#include <string>
#include <vector>

namespace
{
// How this function's frame reads in the capture.
const char* const kOwnSymbol = "_Z14PrintCallStackR12KORTOVOutput";
} // namespace

void PrintCallStack(KORTOVOutput& ioOutput)
{
  const std::vector<std::string> frames = KORStackTrace(1024);
  // The frames up to this function's own belong to the capture, and how many there are depends on the
  // build (a sanitizer adds one): the caller's frame comes right after this function's. Without
  // symbols to tell, the capture is taken to have left out its own frame, this function's being first.
  size_t first = 1;
  for (size_t frame = 0; frame < frames.size(); ++frame)
    if (frames[frame].find(kOwnSymbol) != std::string::npos)
    {
      first = frame + 1;
      break;
    }
  for (size_t frame = first; frame < frames.size(); ++frame)
    ioOutput << frames[frame] << "\n";
}
