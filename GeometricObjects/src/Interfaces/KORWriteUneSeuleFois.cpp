#include "KORWriteUneSeuleFois.h"

#include "KORTOVOutput.h"

namespace
{
// Nothing changes it: warnings are always allowed.
int sShouldWrite = 1;
} // namespace

void KORWriteUneSeuleFoisCatchAllCalls() {}

int KORWriteUneSeuleFoisShouldWrite() { return sShouldWrite; }

void KORWriteUneSeuleFois(std::atomic<bool>& ioHandled, const char* iWarning)
{
  KORWriteUneSeuleFoisCatchAllCalls();
  if (ioHandled.load(std::memory_order_relaxed))
    return;
  if (KORWriteUneSeuleFoisShouldWrite())
    KORTOVOutput::_std_out << " \033[31m" << iWarning << "  \033[0m"
                           << "\n";
  ioHandled.store(true, std::memory_order_relaxed);
}
