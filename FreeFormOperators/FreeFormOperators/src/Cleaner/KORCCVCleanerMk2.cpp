#include "KORCCVCleanerMk2.h"

#include "KORCrvFittingToNurbsCrv.h"
#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "Support/KORFrFRunAtCreation.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORMathConstants.h"
#include "KORMathCurve.h"
#include "KORMathLine.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathSetOfPoints.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

KORCCVCleanerMk2::KORCCVCleanerMk2(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCcv)
  : _factory(iFactory), _input(iCcv), _angularTolerance(std::numbers::pi / 360.0),
    _resolution(iFactory->GetResolution(KORResolutionC0))
{
  const long n = iCcv->GetNumberOfCurves();
  _continuity.assign(n, -1);
  _gapsAndAngles.assign(2 * n, 0.0);
  double* gaps = _gapsAndAngles.data();
  double* angles = gaps + n;
  iCcv->GetContinuityCvCv(0.1 * _resolution, _continuity.data(), 2, gaps, angles);
  const long joints = iCcv->GetClosure() == 1 ? n : n - 1;
  // The angle of every joint, also where the gap is too large for the continuity to measure it: a
  // real corner must not be taken for a tangent joint.
  for (long i = 0; i < joints; ++i)
  {
    const long next = i + 1 == n ? 0 : i + 1;
    angles[i] = iCcv->GetOneEndFirstDerivative(i).GetAngleTo(iCcv->GetOneStartFirstDerivative(next));
    if (_continuity[i] < 1)
      _needsCleaning = 1;
  }
  _cleaned = _needsCleaning ? CreateCompositeCurve(iCcv) : iCcv;
}

KORCCVCleanerMk2::~KORCCVCleanerMk2()
{
  _factory = nullptr;
  _input = nullptr;
  _cleaned = nullptr;
}

void KORCCVCleanerMk2::Run()
{
  if (!_needsCleaning)
    return;
  const long n = _input->GetNumberOfCurves();
  _newCurves.assign(n, 0);
  const double* gaps = _gapsAndAngles.data();
  const double* angles = gaps + n;
  const long joints = _input->GetClosure() == 1 ? n : n - 1;
  for (long i = 0; i < joints; ++i)
  {
    if (_continuity[i] < 1 && (gaps[i] <= _resolution || angles[i] <= _angularTolerance))
      CleanConnection(i);
  }
}

void KORCCVCleanerMk2::CleanConnection(long iJoint)
{
  const long n = _cleaned->GetNumberOfCurves();
  const long after = iJoint + 1 == n ? 0 : iJoint + 1;
  KORCurve* curveA = _cleaned->GetOneCurve(iJoint);
  KORCurve* curveB = _cleaned->GetOneCurve(after);
  _fixed[0] = IsALine(curveA);
  _fixed[1] = IsALine(curveB);
  if (_fixed[0] && _fixed[1])
    _fixed[0] = _fixed[1] = 0;
  const KORMathPoint p = _cleaned->GetOneEndPoint(iJoint);
  const KORMathVector v = _cleaned->GetOneEndFirstDerivative(iJoint);
  const double t0 = _cleaned->GetOneCrvLimit(iJoint, 0).GetParam();
  const double t1 = _cleaned->GetOneCrvLimit(iJoint, 1).GetParam();
  const double tm = t1 - (t1 - t0) / 3.0;
  const KORMathPoint q = _cleaned->GetOneStartPoint(after);
  const KORMathVector w = _cleaned->GetOneStartFirstDerivative(after);
  const double s0 = _cleaned->GetOneCrvLimit(after, 0).GetParam();
  const double s1 = _cleaned->GetOneCrvLimit(after, 1).GetParam();
  const double sm = s0 + (s1 - s0) / 3.0;
  if (v.Norm() <= KOREpsg || w.Norm() <= KOREpsg)
    return;
  KORMathNurbsMultiForm* lawA = nullptr;
  KORMathNurbsMultiForm* lawB = nullptr;
  ComputeDeformation(iJoint, t0, tm, t1, p, v, s0, sm, s1, q, w, lawA, lawB);
  std::unique_ptr<KORMathNurbsMultiForm> ownedA(lawA), ownedB(lawB);
  if (lawA)
    ReplaceByDeformed(iJoint, curveA, lawA, t0, t1);
  if (lawB)
    ReplaceByDeformed(after, curveB, lawB, s0, s1);
}

void KORCCVCleanerMk2::ReplaceByDeformed(long iIndex, KORCurve* iCurve, KORMathNurbsMultiForm* iLaw, double iStart,
                                         double iEnd)
{
  KORCurve* deformed = nullptr;
  ComputeNewCurve(iCurve, iLaw, deformed);
  KORCrvParam low, high;
  deformed->CreateParam(iStart, low);
  deformed->CreateParam(iEnd, high);
  KORCrvLimits limits(low, high, KORVerifyOrder);
  const long orientation = _cleaned->GetOneCrvOrientation(iIndex);
  iCurve->AddRef();
  _cleaned->ReplaceCurve(deformed, iIndex, orientation, &limits, 0);
  // An older curve of the cleaner's own is replaced for good.
  if (_newCurves[iIndex])
    _factory->Remove(iCurve, KORITOVContainer::KORRemoveObjectOnly);
  iCurve->Release();
  _newCurves[iIndex] = 1;
}

long KORCCVCleanerMk2::IsALine(KORCurve* iCurve)
{
  const std::unique_ptr<KORMathCurve> analytic(iCurve->GetMathCurve());
  if (analytic && std::strcmp(analytic->IsA(), "KORMathLine") == 0)
    return 1;
  try
  {
    KORCrvFittingToNurbsCrv* fitting = CreateCrvFittingToNurbsCrv(_factory, *iCurve, 0.001, 1, BASIC);
    long line = 0;
    if (fitting->GetMaxDeviation() < 0.001)
    {
      const std::unique_ptr<KORFrFNurbsMultiForm> form(fitting->GetNurbsMultiForm());
      if (form)
      {
        const KORMathSetOfPoints poles(form->GetNumberOfCPs(), form->GetControlPoints());
        KORMathPoint origin;
        KORMathVector first, second, third;
        line = poles.GetAffineSpace(origin, first, second, third) == 1 ? 1 : 0;
      }
    }
    Remove(fitting);
    return line;
  }
  catch (const KORError&)
  {
    return 0;
  }
}

void KORCCVCleanerMk2::ComputeDeformation(long iJoint, const double& iT0, const double& iTm, const double& iT1,
                                          const KORMathPoint& iP, const KORMathVector& iV, const double& iS0,
                                          const double& iSm, const double& iS1, const KORMathPoint& iQ,
                                          KORMathVector iW, KORMathNurbsMultiForm*& oLawBefore,
                                          KORMathNurbsMultiForm*& oLawAfter)
{
  const long n = _input->GetNumberOfCurves();
  const double gap = _gapsAndAngles[iJoint];
  const double angle = _gapsAndAngles[n + iJoint];
  KORMathPoint targetA = iP, targetB = iQ;
  if (gap <= _resolution)
  {
    const KORMathPoint common = _fixed[0] ? iP : _fixed[1] ? iQ : KORMathPoint(0.5 * (iP.GetX() + iQ.GetX()),
                                                                               0.5 * (iP.GetY() + iQ.GetY()),
                                                                               0.5 * (iP.GetZ() + iQ.GetZ()));
    targetA = targetB = common;
  }
  KORMathVector derivA = iV, derivB = iW;
  if (angle <= _angularTolerance)
  {
    const KORMathVector uV = iV / iV.Norm();
    const KORMathVector uW = iW / iW.Norm();
    const KORMathVector u = _fixed[0] ? uV : _fixed[1] ? uW : 0.5 * (uV + uW);
    derivA = iV.Norm() * u;
    derivB = iW.Norm() * u;
  }
  long flagA = 0, flagB = 0;
  if (gap >= KORSqrtEpsg)
  {
    double a1 = 0, a2 = 0;
    // Parallel lines have no single crossing: their flag stays 0.
    if (Intersect(KORMathLine(targetA, derivA), KORMathLine(iP, iV), -KORMathInfinite, KORMathInfinite,
                  -KORMathInfinite, KORMathInfinite, KORSqrtEpsg, a1, a2))
      flagA = a1 < 0.0 ? 1 : 0;
    if (Intersect(KORMathLine(targetB, derivB), KORMathLine(iQ, iW), -KORMathInfinite, KORMathInfinite,
                  -KORMathInfinite, KORMathInfinite, KORSqrtEpsg, a1, a2))
      flagB = a1 > 0.0 ? 1 : 0;
  }
  oLawBefore = oLawAfter = nullptr;
  if (!_fixed[0])
    ComputeDeformationLaw(angle, flagA, 1, iT0, iTm, iT1, iP, iV, targetA, derivA, oLawBefore);
  if (!_fixed[1])
    ComputeDeformationLaw(angle, flagB, 0, iS0, iSm, iS1, iQ, iW, targetB, derivB, oLawAfter);
}

KORCCVCleaner* CreateCCVCleaner(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCcv, KORSkillValue iMode)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateCCVCleaner", "KORGeoFactory");
  if (!iCcv)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateCCVCleaner", "KORFrFCompositeCurve");
  return KORFrFRunAtCreation(new KORCCVCleanerMk2(iFactory, iCcv), iMode);
}

void Remove(KORCCVCleaner*& ioCleaner)
{
  delete ioCleaner;
  ioCleaner = nullptr;
}
