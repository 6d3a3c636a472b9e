#include "KORCompassPanelTraces.h"

#include "KORGetEnv.h"
#include "KORTrace.h"

#include <string>

namespace
{
// Both live as long as the library: made when it loads, ended when it unloads.
const KORTrace GliderTrace("GLIDER", "", KORGetEnv("GLIDER") ? 1 : 0, "STDERR", 1024);
const KORTrace ManipLinTrace("MANIPLIN", "", KORGetEnv("MANIPLIN") ? 1 : 0, "STDERR", 1024);
} // namespace

KORTrace* KORGliderTrace()
{
  return const_cast<KORTrace*>(&GliderTrace);
}

KORTrace* KORManipLinTrace()
{
  return const_cast<KORTrace*>(&ManipLinTrace);
}

void KORTracePanelEntry(KORTrace* iTrace, const char* iClass, const char* iOperation)
{
  if (iTrace && iTrace->IsActive())
    iTrace->TraPutLN((std::string("In ") + iClass + "::" + iOperation).c_str());
}
