#include "KORSurfaceLimitWarnings.h"

#include "KORWriteUneSeuleFois.h"

#include <algorithm>

KORSurfaceLimitWarnings::KORSurfaceLimitWarnings(const char* iClassName, const char* iStartEndType,
                                                 std::initializer_list<KORSurfaceLimitForm> iSilent)
  : _warned{}
{
  static const char* const names[kForms] = {"GetStartLimit", "GetEndLimit", "GetMaxLimits", "GetInternalMaxLimits"};
  const std::string owner(iClassName);
  for (int form = 0; form < kForms; ++form)
  {
    if (std::find(iSilent.begin(), iSilent.end(), static_cast<KORSurfaceLimitForm>(form)) != iSilent.end())
      continue;
    const std::string operation = owner + "::" + names[form] + "(...)";
    const std::string type = form <= static_cast<int>(KORSurfaceLimitForm::End) ? iStartEndType : "";
    _texts[form] = "Warning. Ne plus utiliser " + type + operation + ". Remplacer par void " + operation + ".";
  }
}

void KORSurfaceLimitWarnings::Warn(KORSurfaceLimitForm iForm)
{
  const int form = static_cast<int>(iForm);
  if (!_texts[form].empty())
    KORWriteUneSeuleFois(_warned[form], _texts[form].c_str());
}
