#include "KORInterpolPtToPNurbsMk2.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "Support/KORFrFRunAtCreation.h"

#include <new>

namespace
{
constexpr const char* kInterpolPCrvName = "KORInterpolPtToPNurbs";

// A p-curve needs its support: a null surface is refused before anything changes.
void InterpolPCrvRequireSurface(const KORSurface* iSurface)
{
  if (!iSurface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kInterpolPCrvName, "KORSurface");
}
} // namespace

KORInterpolPtToPNurbsMk2::KORInterpolPtToPNurbsMk2(KORGeoFactory* iFactory, KORSurface* iSurface,
                                                   const KORMathSetOfPointsND* iPoints, long iIndex1, long iIndex2,
                                                   long iIndex3)
  : _factory(iFactory), _surface(iSurface), _core(kInterpolPCrvName, 2)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kInterpolPCrvName, "KORGeoFactory");
  InterpolPCrvRequireSurface(iSurface);
  _core.SetGlobalPoints(iPoints, iIndex1, iIndex2, iIndex3);
}

KORInterpolPtToPNurbsMk2::~KORInterpolPtToPNurbsMk2() = default;

void KORInterpolPtToPNurbsMk2::Run() { _core.Run(); }

void KORInterpolPtToPNurbsMk2::SetGlobalPoints(const KORMathSetOfPointsND* iPoints, const long& iIndex1,
                                               const long& iIndex2, const long& iIndex3, KORSurface* iSurface)
{
  InterpolPCrvRequireSurface(iSurface);
  _core.SetGlobalPoints(iPoints, iIndex1, iIndex2, iIndex3);
  _surface = iSurface;
}

void KORInterpolPtToPNurbsMk2::SetImposedKnotVector(const KORKnotVector* iKnots) { _core.SetImposedKnotVector(iKnots); }

void KORInterpolPtToPNurbsMk2::ComputeGlobalPoints() { _core.ComputeGlobalPoints(); }

KORPNurbs* KORInterpolPtToPNurbsMk2::GetPNurbs()
{
  const KORFrFNurbsMultiForm* result = _core.GetResult();
  if (!result)
    return nullptr;
  if (_curve)
    result->SetGlobalPNurbs(_curve);
  else
    _curve = result->ConvertToPNurbs(_factory, _surface);
  return _curve;
}

KORFrFNurbsMultiForm* KORInterpolPtToPNurbsMk2::GetNurbsMultiForm() const
{
  const KORFrFNurbsMultiForm* result = _core.GetResult();
  return result ? new KORFrFNurbsMultiForm(*result) : nullptr;
}

KORInterpolPtToPNurbs* CreateInterpolPtToPNurbs(KORGeoFactory* iFactory, const KORMathSetOfPointsND* iPoints,
                                                const long& iIndex1, const long& iIndex2, const long& iIndex3,
                                                KORSurface* iSurface, KORSkillValue iSkill)
{
  KORInterpolPtToPNurbs* created = nullptr;
  try
  {
    created = new KORInterpolPtToPNurbsMk2(iFactory, iSurface, iPoints, iIndex1, iIndex2, iIndex3);
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, kInterpolPCrvName);
  }
  return KORFrFRunAtCreation(created, iSkill);
}

void Remove(KORInterpolPtToPNurbs*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
