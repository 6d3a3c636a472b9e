#include "KORFrFCurvilinearCoupling.h"

#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORMathInterval.h"

#include <memory>

KORFrFCurvilinearCoupling::KORFrFCurvilinearCoupling()
{
  SetCouplingType(KORCurvilinearCoupling);
  const KORMathInterval unit(0.0, 1.0);
  SetDomain(&unit);
}

KORFrFCurvilinearCoupling::KORFrFCurvilinearCoupling(long iCurveCount, KORFrFCompositeCurve** iCurves)
  : KORFrFCurvilinearCoupling()
{
  // Made aside first: a mapping that cannot be made leaves none behind.
  std::vector<std::unique_ptr<KORFrFCompositeCurveMapping>> made;
  for (long i = 0; i < iCurveCount; ++i)
    made.emplace_back(CreateCompositeCurveMapping(iCurves[i]));
  for (auto& mapping : made)
    _mappings.push_back(mapping.release());
  _curveCount = iCurveCount;
  _curves = iCurves;
  ResetOrientations(iCurveCount);
}

KORFrFCurvilinearCoupling::~KORFrFCurvilinearCoupling()
{
  for (KORFrFCompositeCurveMapping*& mapping : _mappings)
    Remove(mapping);
}

const KORFrFCompositeCurve* KORFrFCurvilinearCoupling::GetOneCompositeCurve(long iIndex) const
{
  return iIndex >= 0 && iIndex < _curveCount ? _curves[iIndex] : nullptr;
}

void KORFrFCurvilinearCoupling::EvalCouplingParameters(double iX, long* oArcs, KORCrvParam* oParams) const
{
  if (!oArcs || !oParams)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "EvalCouplingParameters", oArcs ? "KORCrvParam" : "long");
  for (long i = 0; i < _curveCount; ++i)
    oParams[i] = _mappings[static_cast<std::size_t>(i)]->Eval(GetCurveOrientation(i) < 0 ? 1.0 - iX : iX, oArcs[i]);
}

void KORFrFCurvilinearCoupling::EvalCouplingParameters(double iX, KORFrFCCvParam* oParams) const
{
  if (!oParams)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "EvalCouplingParameters", "KORFrFCCvParam");
  for (long i = 0; i < _curveCount; ++i)
  {
    long arc = 0;
    const KORCrvParam param =
      _mappings[static_cast<std::size_t>(i)]->Eval(GetCurveOrientation(i) < 0 ? 1.0 - iX : iX, arc);
    oParams[i] = KORFrFCCvParam(arc, param, iX);
  }
}

unsigned char KORFrFCurvilinearCoupling::InvEvalCouplingParameters(long iIndex, long iArc, const KORCrvParam* iParam,
                                                                    double& oX) const
{
  if (iIndex < 0 || iIndex >= _curveCount)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "iIndex");
  const double x = _mappings[static_cast<std::size_t>(iIndex)]->InvEval(iArc, iParam);
  oX = GetCurveOrientation(iIndex) < 0 ? 1.0 - x : x;
  return 1;
}

unsigned char KORFrFCurvilinearCoupling::InvEvalCouplingParameters(long iIndex, KORFrFCCvParam& ioParam) const
{
  const KORCrvParam param = ioParam.GetCrvParam();
  double x = 0.0;
  InvEvalCouplingParameters(iIndex, ioParam.GetCrvIndex(), &param, x);
  ioParam.SetParameter(x);
  return 1;
}
