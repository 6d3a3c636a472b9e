#include "TraceFileCommand.h"

#include "KORTrace.h"

KORTrace* TraceFileCommand = nullptr;

namespace
{
// Made once for the process, when the library loads.
struct KORFileCommandTraceMaker
{
  KORFileCommandTraceMaker()
  {
    if (!TraceFileCommand)
      TraceFileCommand = new KORTrace("FileCommand", "To follow FileMenu Commands", 0, "STDERR", 1024);
  }
};
const KORFileCommandTraceMaker FileCommandTraceMaker;
} // namespace

void KORTraceFileCommandLine(const char* iText)
{
  if (TraceFileCommand)
    TraceFileCommand->TraPutLN(iText);
}
