#include "KOROlvFeatureNames.h"

std::string KOROlvNamedAlias(const std::string& iAlias, const std::string& iName, bool iReplaceSuffix)
{
  if (iName.empty())
    return iAlias;
  std::string alias = iAlias;
  if (iReplaceSuffix)
  {
    const size_t open = alias.find('(');
    if (open != std::string::npos)
      alias.erase(open);
  }
  return alias + " ( " + iName + " )";
}
