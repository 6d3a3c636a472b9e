#include "KORReportLevels.h"

#include "KORGetEnv.h"

#include <cstdlib>

namespace
{
int ReportLevelFromEnvironment(const char* iName)
{
  const char* value = KORGetEnv(iName);
  if (!value || !*value)
    return 0;
  const int level = std::atoi(value);
  return level > 0 ? level : 0;
}

int& ReportTraceLevel()
{
  static int level = ReportLevelFromEnvironment("KORREPORTTRACE");
  return level;
}

int& ReportCheckLevel()
{
  static int level = ReportLevelFromEnvironment("KORREPORTCHECK");
  return level;
}
} // namespace

int ReportTrace(int iLevel)
{
  if (iLevel >= 0)
    ReportTraceLevel() = iLevel;
  return ReportTraceLevel();
}

int ReportCheck(int iLevel)
{
  if (iLevel >= 0)
    ReportCheckLevel() = iLevel;
  return ReportCheckLevel();
}
