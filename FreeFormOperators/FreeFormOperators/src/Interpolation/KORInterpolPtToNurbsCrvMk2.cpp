#include "KORInterpolPtToNurbsCrvMk2.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "Support/KORFrFRunAtCreation.h"

#include <new>

namespace
{
constexpr const char* kInterpolCrvName = "KORInterpolPtToNurbsCrv";
}

KORInterpolPtToNurbsCrvMk2::KORInterpolPtToNurbsCrvMk2(KORGeoFactory* iFactory, const KORMathSetOfPointsND* iPoints,
                                                       long iIndex1, long iIndex2, long iIndex3)
  : _factory(iFactory), _core(kInterpolCrvName, 3)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kInterpolCrvName, "KORGeoFactory");
  _core.SetCoincidenceTolerance(iFactory->GetResolution());
  _core.SetGlobalPoints(iPoints, iIndex1, iIndex2, iIndex3);
}

// The curve belongs to the factory's container and stays there.
KORInterpolPtToNurbsCrvMk2::~KORInterpolPtToNurbsCrvMk2() = default;

void KORInterpolPtToNurbsCrvMk2::Run() { _core.Run(); }

void KORInterpolPtToNurbsCrvMk2::SetGlobalPoints(const KORMathSetOfPointsND* iPoints, const long& iIndex1,
                                                 const long& iIndex2, const long& iIndex3)
{
  _core.SetGlobalPoints(iPoints, iIndex1, iIndex2, iIndex3);
}

void KORInterpolPtToNurbsCrvMk2::SetImposedKnotVector(const KORKnotVector* iKnots)
{
  _core.SetImposedKnotVector(iKnots);
}

void KORInterpolPtToNurbsCrvMk2::ComputeGlobalPoints() { _core.ComputeGlobalPoints(); }

KORNurbsCurve* KORInterpolPtToNurbsCrvMk2::GetNurbsCurve()
{
  const KORFrFNurbsMultiForm* result = _core.GetResult();
  if (!result)
    return nullptr;
  if (_curve)
    result->SetGlobalNurbsCurve(_curve);
  else
    _curve = result->ConvertToNurbsCurve(_factory);
  return _curve;
}

KORFrFNurbsMultiForm* KORInterpolPtToNurbsCrvMk2::GetNurbsMultiForm() const
{
  const KORFrFNurbsMultiForm* result = _core.GetResult();
  return result ? new KORFrFNurbsMultiForm(*result) : nullptr;
}

KORInterpolPtToNurbsCrv* CreateInterpolPtToNurbsCrv(KORGeoFactory* iFactory, const KORMathSetOfPointsND* iPoints,
                                                    const long& iIndex1, const long& iIndex2, const long& iIndex3,
                                                    KORSkillValue iSkill)
{
  KORInterpolPtToNurbsCrv* created = nullptr;
  try
  {
    created = new KORInterpolPtToNurbsCrvMk2(iFactory, iPoints, iIndex1, iIndex2, iIndex3);
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, kInterpolCrvName);
  }
  return KORFrFRunAtCreation(created, iSkill);
}

void Remove(KORInterpolPtToNurbsCrv*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
