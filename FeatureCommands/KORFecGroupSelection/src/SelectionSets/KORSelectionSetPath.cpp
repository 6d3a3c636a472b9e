#include "KORSelectionSetPath.h"

#include "KORError.h"

#include <cstdio>

KORImplementClass(KORSelectionSetPath, Implementation, KORPathElement, FeatureCommands)

namespace
{
// A member path's values are read from "SetPath"; a feature without it has nothing to go back to.
void KORSelSetPathBackToSetPath(KORIEarlySpec& ioMember)
{
  try
  {
    ioMember.SetCurrentAttribute("SetPath");
  }
  catch (const KORError&)
  {
  }
}
} // namespace

KORSelectionSetPath::KORSelectionSetPath(const KORIEarlySpec_var& iMember) : _feature(iMember), _member(iMember) {}

KORSelectionSetPath::KORSelectionSetPath(KORBaseUnknown* iMemberFeature) : _feature(iMemberFeature) {}

const KORIEarlySpec_var& KORSelectionSetPath::Member() const
{
  if (!_member && _feature)
    _member = KORIEarlySpec_var(_feature);
  return _member;
}

KORIEarlySpec_var KORSelectionSetPath::GetMember() const { return Member(); }

KORSelectionSetPath::~KORSelectionSetPath() = default;

int KORSelectionSetPath::GetValidity() const
{
  int validity = 1;
  const KORIEarlySpec_var& member = Member();
  if (!member)
    return validity;
  std::printf("KORSelectionSetPath::GetValidity\n");
  std::fflush(stdout);
  try
  {
    member->SetCurrentAttribute("Validity");
    validity = static_cast<int>(member->GetCurrentInteger(1));
  }
  catch (const KORError&)
  {
    std::printf("Erreur detectee et ignoree\n");
    validity = 1;
  }
  KORSelSetPathBackToSetPath(*member.operator->());
  std::printf(" OK GetInteger %d\n", validity);
  std::fflush(stdout);
  return validity;
}

void KORSelectionSetPath::SetValidity(int iValue)
{
  const KORIEarlySpec_var& member = Member();
  if (!member)
    return;
  std::printf("KORSelectionSetPath::SetValidity %d\n", iValue);
  std::fflush(stdout);
  try
  {
    member->SetCurrentAttribute("Validity");
    member->SetCurrentInteger(iValue, 1);
  }
  catch (const KORError&)
  {
    std::printf("Erreur detectee et ignoree\n");
  }
  KORSelSetPathBackToSetPath(*member.operator->());
  std::printf(" OK SetInteger\n");
  std::fflush(stdout);
}
