#include "KORSurSurAttribute.h"

#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORTOVAttributeDef.h"

#include <algorithm>

constinit const KORTOVAttrId KORSurSurAttribute::_UAID("KORSurSurAttribute", "NoAppDef", &KORTOVAttribute::_UAID, 1);
KORTOVAttributeDef* KORSurSurAttribute::KORSurSurAttributeDef = KORSurSurAttribute::Definition();

namespace
{
// What the attribute machinery calls to rebuild the attribute by its identifier.
KORTOVAttribute* KORCreateSurSurAttribute() { return new KORSurSurAttribute; }
} // namespace

KORTOVAttributeDef* KORSurSurAttribute::Definition()
{
  static KORTOVAttributeDef* const definition =
    (KORTOVAttribute::Description(), LoadAttributeDef(&_UAID, &KORCreateSurSurAttribute));
  return definition;
}

KORSurSurAttribute::KORSurSurAttribute(KORGeoFactory* iFactory, KORSurface* iSurface, const KORSurLimits& iLimits)
  : _factory(iFactory), _surface(iSurface), _limits(iLimits)
{
}

KORSurSurAttribute::~KORSurSurAttribute()
{
  for (KORCurve* curve : _isopars)
    if (curve && _factory)
      _factory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
  _factory = nullptr;
  _surface = nullptr;
}

KORTOVAttributeDef* KORSurSurAttribute::GetAttributeDef() const { return Definition(); }

void KORSurSurAttribute::SetIsopars(KORCurve* const iCurves[4]) { std::copy_n(iCurves, 4, _isopars); }

void KORSurSurAttribute::GetIsopars(KORCurve* oCurves[4]) const { std::copy_n(_isopars, 4, oCurves); }
