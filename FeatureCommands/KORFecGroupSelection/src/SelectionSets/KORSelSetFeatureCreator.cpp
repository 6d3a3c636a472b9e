#include "KORSelSetFeatureCreator.h"

#include "KOREarlySelSetPathSpec.h"
#include "KOREarlySelSetSpec.h"

#include <new>

namespace
{
// The new feature's KORIEarlySpec with one reference; null, and the feature gone, when the container
// did not take it.
KORIEarlySpec* KORSelSetsJoined(KOREarlySpecAttr* iFeature)
{
  if (!iFeature)
    return nullptr;
  KORIEarlySpec* answer = nullptr;
  if (iFeature->GetDocument())
    iFeature->QueryInterface(KORIEarlySpec::ClassId(), reinterpret_cast<void**>(&answer));
  iFeature->Release();
  return answer;
}
} // namespace

KORSelSetFeatureCreator::KORSelSetFeatureCreator(KORIContainer* iSetsContainer) : _container(iSetsContainer) {}

KORSelSetFeatureCreator::~KORSelSetFeatureCreator() = default;

KORIEarlySpec* KORSelSetFeatureCreator::CreateSet()
{
  if (!_container)
    return nullptr;
  return KORSelSetsJoined(new (std::nothrow) KOREarlySelSetSpec(KORUnicodeString("Set"), _container));
}

KORIEarlySpec* KORSelSetFeatureCreator::CreateMemberPath()
{
  if (!_container)
    return nullptr;
  return KORSelSetsJoined(new (std::nothrow) KOREarlySelSetPathSpec(KORUnicodeString("SelSetPath"), _container));
}
