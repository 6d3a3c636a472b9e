#include "KORMmSketch.h"

#include "KORI2DWFFactory.h"
#include "KORISketch.h"
#include "KORMmPartContainer.h"
#include "KORSpecAttrKind.h"
#include "TIE_KORI2DWFFactory.h"
#include "TIE_KORISketch.h"

#include <cmath>

KORImplementClass(KORMmSketch, Implementation, KORFeature, MechanicalModeler)
KORImplementTIE(KORISketch, KORMmSketch)
KORImplementTIE(KORI2DWFFactory, KORMmSketch)

namespace
{
void KORMmUnit(const double* iVector, double* oUnit)
{
  const double length = std::sqrt(iVector[0] * iVector[0] + iVector[1] * iVector[1] + iVector[2] * iVector[2]);
  for (int i = 0; i < 3; ++i)
    oUnit[i] = iVector[i] / length;
}
} // namespace

KORMmSketch::KORMmSketch(KORMmPartContainer* iContainer)
  : KORFeature(KORUnicodeString("Sketch"), KORUnicodeString("")), _container(iContainer)
{
}

KORMmSketch::~KORMmSketch() = default;

// The container checks the plane before making the sketch.
void KORMmSketch::SetPlane(const double* iOrigin, const double* iFirst, const double* iSecond)
{
  for (int i = 0; i < 3; ++i)
    _origin[i] = iOrigin[i];
  KORMmUnit(iFirst, _first);
  KORMmUnit(iSecond, _second);
}

int KORMmSketch::OpenEdition()
{
  _inEdition = true;
  return 1;
}

int KORMmSketch::CloseEdition(int)
{
  const bool wasOpen = _inEdition;
  _inEdition = false;
  return wasOpen ? 1 : 0;
}

KORISpecObject* KORMmSketch::MakeElement(const char* iType, const std::vector<KORFeature::Value>& iArguments)
{
  // The container may have ended, or the sketch moved to another document.
  if (!_inEdition || GetDocument() != _container || _container->ConsumeScriptedNull(iType))
    return nullptr;
  auto* element = new KORFeature(KORUnicodeString(iType), KORUnicodeString(""));
  _container->Join(element, iArguments);
  _elements.emplace_back(static_cast<KORISpecObject*>(element));
  return element;
}

KORISpecObject* KORMmSketch::CreateLine(double iStartU, double iStartV, double iEndU, double iEndV)
{
  if (!std::isfinite(iStartU) || !std::isfinite(iStartV) || !std::isfinite(iEndU) || !std::isfinite(iEndV))
    return nullptr;
  if (iStartU == iEndU && iStartV == iEndV)
    return nullptr;
  return MakeElement("Line2D", {iStartU, iStartV, iEndU, iEndV});
}

KORISpecObject* KORMmSketch::CreateCircle(double iCenterU, double iCenterV, double iRadius)
{
  if (!std::isfinite(iCenterU) || !std::isfinite(iCenterV) || !std::isfinite(iRadius) || iRadius <= 0)
    return nullptr;
  return MakeElement("Circle2D", {iCenterU, iCenterV, iRadius});
}

KORISpecObject* KORMmSketch::GetElement(int iIndex) const
{
  return iIndex >= 1 && iIndex <= GetElementCount() ? static_cast<KORISpecObject*>(_elements[static_cast<size_t>(iIndex - 1)])
                                                    : nullptr;
}
