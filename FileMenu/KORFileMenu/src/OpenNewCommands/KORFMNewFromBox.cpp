#include "KORFMNewFromBox.h"

#include "KORMetaClass.h"
#include "KORUnicodeString.h"

#include <algorithm>

KORFMNewFromBox::KORFMNewFromBox(KORDialog* iParent, KORString iName, unsigned long iStyle)
  : KORFrmFile(iParent, iName.CastToCharPtr(), iStyle)
{
  AddFilter();
}

std::string KORFMNewFromBox::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? std::string("KORFMNewFromBox") : KORFrmFile::GetResourceFilename(iLevel - 1);
}

std::vector<std::string> KORFMNewFromBox::NewFromTypes()
{
  static const char* const excluded[] = {"KORDocument", "model", "asm", "igs", "step", "library", "dxf"};
  std::vector<std::string> types;
  for (const std::string& type : KORMetaClass::ListOfSupportedClass("KORIEditor"))
    if (std::find(std::begin(excluded), std::end(excluded), type) == std::end(excluded))
      types.push_back(type);
  std::sort(types.begin(), types.end(), [](const std::string& iLeft, const std::string& iRight) {
    const bool leftPart = iLeft == "KORPart";
    const bool rightPart = iRight == "KORPart";
    return leftPart != rightPart ? leftPart : iLeft < iRight;
  });
  return types;
}

void KORFMNewFromBox::AddFilter()
{
  std::vector<KORUnicodeString> names;
  std::vector<KORUnicodeString> patterns;
  for (const std::string& type : NewFromTypes())
  {
    const std::string pattern = "*." + type;
    names.emplace_back(type + " (" + pattern + ")");
    patterns.emplace_back(pattern);
  }
  SetFilterStrings(names.data(), patterns.data(), static_cast<int>(names.size()));
}
