#include "KORInterproxCrvMk2.h"

#include "KORFrFOpeInputError.h"
#include "KORInterproxCrvOne.h"
#include "KORInterproxWeight.h"
#include "KORListPtrKORCurve.h"
#include "KORNurbsCurve.h"

KORInterproxCrvMk2::KORInterproxCrvMk2(KORGeoFactory* iFactory, KORListPtrKORCurve& iCurves,
                                       const KORMathSetOfPointsND* iPoints, const KORMathSetOfVectors* iVectors,
                                       double iTension, double iCurvature, double iTolerance, const int* iEnds)
    : _factory(iFactory), _points(iPoints), _tension(iTension), _curvature(iCurvature), _tolerance(iTolerance)
{
  KORInterproxCheckWeight(iTension, "Tension");
  KORInterproxCheckWeight(iCurvature, "Curvature");
  KORInterproxCheckWeight(iTolerance, "Tolerance");
  for (int i = 1; i <= iCurves.Size(); ++i)
  {
    KORCurve* curve = iCurves[i];
    if (!curve)
      KORFrFRaise(0x20003, __FILE__, __LINE__, "KORInterproxCrv", "KORCurve");
    auto* nurbs = dynamic_cast<KORNurbsCurve*>(curve);
    if (!nurbs)
      KORFrFRaise(0x2000c, __FILE__, __LINE__);
    _operators.push_back(std::make_unique<KORInterproxCrvOne>(iFactory, nurbs, iPoints, iVectors, iTension,
                                                              iCurvature, iTolerance, iEnds));
  }
}

KORInterproxCrvMk2::~KORInterproxCrvMk2() = default;

void KORInterproxCrvMk2::Run()
{
  for (auto& one : _operators)
    one->Run();
}

void KORInterproxCrvMk2::SetTensionParameter(double iTension)
{
  KORInterproxSetWeight(iTension, "Tension", _tension, _operators, &KORInterproxCrvOne::SetTensionParameter);
}

void KORInterproxCrvMk2::SetCurvatureParameter(double iCurvature)
{
  KORInterproxSetWeight(iCurvature, "Curvature", _curvature, _operators, &KORInterproxCrvOne::SetCurvatureParameter);
}

void KORInterproxCrvMk2::SetApproachTolerance(double iTolerance)
{
  KORInterproxSetWeight(iTolerance, "Tolerance", _tolerance, _operators, &KORInterproxCrvOne::SetApproachTolerance);
}

KORInterproxCrv* CreateInterproxCrv(KORGeoFactory* iFactory, KORListPtrKORCurve& iCurves,
                                    const KORMathSetOfPointsND* iPoints, const KORMathSetOfVectors* iVectors,
                                    double& iTension, double& iCurvature, double& iTolerance, const int* iEnds,
                                    KORSkillValue iSkill)
{
  if (iCurves.Size() == 0)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORInterproxCrv", "KORCurve");
  if (!iPoints)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORInterproxCrv", "KORPoints");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__);
  auto made = std::make_unique<KORInterproxCrvMk2>(iFactory, iCurves, iPoints, iVectors, iTension, iCurvature,
                                                   iTolerance, iEnds);
  if (iSkill == BASIC)
    made->Run();
  return made.release();
}

void Remove(KORInterproxCrv*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
