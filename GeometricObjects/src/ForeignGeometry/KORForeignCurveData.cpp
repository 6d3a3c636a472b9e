#include "KORForeignCurveData.h"

#include "Attributes/KORCreateNoAttribute.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvEvalLocal.h"
#include "KORCrvEvalResult.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCrvParamRefMonoArc.h"
#include "KORCrvParamRefToCurve.h"
#include "KORGeoThrow.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KORMathVector.h"

#include <vector>

constinit const KORTOVAttrId KORForeignCurveData::_UAID("KORForeignCurveData", "InternalTOVAttr",
                                                        &KORForeignGeometryData::_UAID, 1);
KORTOVAttributeDef* KORForeignCurveData::KORForeignCurveDataDef = KORForeignCurveData::Definition();

namespace
{
constexpr const char* kForeignCurveDataSource = "GeometricObjects\\GeometricImpl.m\\src\\KORForeignCurveData";

// The three coordinate functions of a curve.
struct Equations
{
  const KORMathFunctionX* f[3] = {nullptr, nullptr, nullptr};
};
} // namespace

KORTOVAttributeDef* KORForeignCurveData::Definition()
{
  static KORTOVAttributeDef* const def =
    (KORForeignGeometryData::Definition(), LoadAttributeDef(&_UAID, &KORCreateNoAttribute));
  return def;
}

KORForeignCurveData::KORForeignCurveData(const KORForeignCurveData& iOther) : KORForeignGeometryData(iOther) {}

KORForeignCurveData& KORForeignCurveData::operator=(const KORForeignCurveData& iOther)
{
  KORForeignGeometryData::operator=(iOther);
  return *this;
}

KORForeignCurveData::~KORForeignCurveData() { delete _reference; }

KORTOVAttributeDef* KORForeignCurveData::GetAttributeDef() const { return Definition(); }
const KORTOVAttrId* KORForeignCurveData::GetTOVAttrId() const { return &_UAID; }

const KORCurve* KORForeignCurveData::GetOwnerCurve() const
{
  const KORCurve* curve = dynamic_cast<const KORCurve*>(GetOwner("KORForeignCurveData"));
  if (!curve)
    KORGeoThrowAt(KORGeometricObjectsInternalError(0x20007), kForeignCurveDataSource, __LINE__, "owner", "KORCurve");
  return curve;
}

const KORCrvParamReference* KORForeignCurveData::GetParamReference() const
{
  if (_reference)
    return _reference;
  const KORCurve* owner = dynamic_cast<const KORCurve*>(GetInterface());
  if (owner && owner->GetKnotVector())
    _reference = new KORCrvParamRefToCurve(owner);
  else
    _reference = new KORCrvParamRefMonoArc();
  return _reference;
}

void KORForeignCurveData::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand,
                               KORCrvEvalLocal& oResult) const
{
  Equations equations;
  GetOwnerCurve()->GetEquation(iParam.GetArcNumber(), equations.f[0], equations.f[1], equations.f[2]);
  const double t = iParam.GetLocalParam();
  const long orders = iCommand.GetMask();
  oResult.SetCommand(iCommand);

  double values[4][3] = {};
  for (int coordinate = 0; coordinate < 3; ++coordinate)
  {
    const KORMathFunctionX* f = equations.f[coordinate];
    f->Eval(t, orders, &values[0][coordinate], &values[1][coordinate], &values[2][coordinate]);
    if (iCommand.IsSetToEvalThirdDeriv())
      values[3][coordinate] = f->EvalThirdDeriv(t);
  }
  const KORCrvEvalCommand::Evaluations kinds[4] = {KORCrvEvalCommand::Point, KORCrvEvalCommand::FirstDeriv,
                                                   KORCrvEvalCommand::SecondDeriv, KORCrvEvalCommand::ThirdDeriv};
  for (int kind = 0; kind < 4; ++kind)
    if (iCommand.IsSetToEval(kinds[kind]))
      oResult.SetValue(kinds[kind], values[kind]);
}

void KORForeignCurveData::Eval(const KORCrvLimits& iLimits, long iNbPoints, const KORCrvEvalCommand& iCommand,
                               KORCrvEvalResult& oResult) const
{
  Equations equations;
  GetOwnerCurve()->GetGlobalEquation(equations.f[0], equations.f[1], equations.f[2]);
  const long count = iNbPoints > 0 ? iNbPoints : 0;
  const long orders = iCommand.GetMask() & (KORCrvEvalCommand::PointFlag | KORCrvEvalCommand::FirstDerivFlag |
                                            KORCrvEvalCommand::SecondDerivFlag);
  const double low = iLimits.GetLowParam();
  const double high = iLimits.GetHighParam();

  // Per result (point, first, second derivative), three runs of count values: x, y and z.
  std::vector<double> work(static_cast<std::size_t>(9 * count));
  auto at = [&work, count](int iKind, int iCoordinate, long iRank) -> double& {
    return work[static_cast<std::size_t>((3 * iKind + iCoordinate) * count + iRank)];
  };
  if (count > 0)
  {
    const KORMathInterval interval(low, high);
    for (int coordinate = 0; coordinate < 3; ++coordinate)
      equations.f[coordinate]->Eval(interval, count, orders, &at(0, coordinate, 0), &at(1, coordinate, 0),
                                    &at(2, coordinate, 0));
  }

  oResult.SetCommand(iCommand);
  oResult.SetNumberOfPoints(count);
  for (long rank = 0; rank < count; ++rank)
  {
    if (orders & KORCrvEvalCommand::PointFlag)
      oResult.GetPoints().SetPoint(KORMathPoint(at(0, 0, rank), at(0, 1, rank), at(0, 2, rank)), rank);
    if (orders & KORCrvEvalCommand::FirstDerivFlag)
      oResult.GetFirstDeriv().SetVector(KORMathVector(at(1, 0, rank), at(1, 1, rank), at(1, 2, rank)), rank);
    if (orders & KORCrvEvalCommand::SecondDerivFlag)
      oResult.GetSecondDeriv().SetVector(KORMathVector(at(2, 0, rank), at(2, 1, rank), at(2, 2, rank)), rank);
  }
}

unsigned char KORForeignCurveData::IsInvariant(const KORMathTransformation& iTransformation,
                                               KORMathTransformation1D* oParamMapping) const
{
  return IsConfused(iTransformation, GetOwnerCurve(), oParamMapping);
}

KORMathCurve* KORForeignCurveData::GetMathCurve() const { return nullptr; }
unsigned char KORForeignCurveData::HasMathCurve() const { return 0; }

KORCurve::KORSolutionDiagnostic KORForeignCurveData::GetParam(const KORMathPoint&, KORCrvParam&,
                                                              const KORCrvLimits&) const
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20008), kForeignCurveDataSource, __LINE__,
                "KORForeignCurveData::GetParam");
}

KORCurve::KORSolutionDiagnostic KORForeignCurveData::GetParam(const KORMathPoint&, KORCrvParam&) const
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20008), kForeignCurveDataSource, __LINE__,
                "KORForeignCurveData::GetParam");
}
