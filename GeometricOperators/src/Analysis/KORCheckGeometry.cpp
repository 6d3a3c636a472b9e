#include "KORCheckGeometry.h"

#include "KORGetEnv.h"
#include "KORTraceGeometry.h"

namespace
{
int gCheckGeometry = 0;
} // namespace

int GetCheckGeometry() { return gCheckGeometry; }

void SetCheckGeometry(int iCheck) { gCheckGeometry = iCheck; }

KORTraceGeometry::KORTraceGeometry()
  : _trace("KORSubdCheck", "Check Geometry", KORGetEnv("KORSubdCheck") ? 1 : 0, "STDOUT", 1024)
{
  const KORTrace stop("CheckPtDebug", "Arret pour debug", KORGetEnv("CheckPtDebug") ? 1 : 0, "STDERR", 1024);
}

short KORTraceGeometry::GetCheck()
{
  const short active = _trace.IsActive() ? 1 : 0;
  SetCheckGeometry(active);
  return active;
}
