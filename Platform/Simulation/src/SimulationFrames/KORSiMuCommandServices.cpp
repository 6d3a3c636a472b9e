#include "KORSiMuExitCommand.h"
#include "KORSiMuInitCommand.h"

namespace
{
int& KORSiMuRunningCommands()
{
  static int running = 0;
  return running;
}
} // namespace

int KORSiMuInitCommand()
{
  ++KORSiMuRunningCommands();
  return 1;
}

int KORSiMuGetRunningCommandCount()
{
  return KORSiMuRunningCommands();
}

void KORSiMuExitCommand()
{
  if (KORSiMuRunningCommands() > 0)
    --KORSiMuRunningCommands();
}
