#include "KORLineTOV.h"

#include "KORCloneManager.h"
#include "KORCrvEvalCommand.h"
#include "KORCurveServices.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathLinearX.h"
#include "KORMathOutput.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORSetOfCrvParams.h"
#include "KORSurParam.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVLogBook.h"
#include "KORTOVLogItems.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTOVTypeRegistration.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORLine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

KORImplementTOVClass(KORLineTOV, KORCanonicalCurveTOV)
KORImplementTIE(KORLine, KORLineTOV)
KORRegisterTOVType(KORLineTOV)

namespace
{
// A line before its first Set has no scale: its parameters are then lengths.
double UsableScale(double iScale) { return iScale != 0.0 ? iScale : 1.0; }
} // namespace

KORLineTOV::KORLineTOV() { BindInterfaceInPlace<TIEKORLine<KORLineTOV>>(this); }

KORLineTOV::~KORLineTOV() = default;

long KORLineTOV::GetSize() const { return static_cast<long>(sizeof(KORLineTOV)); }

int KORLineTOV::GetType() const { return KORLineTOVConstants.typeNumber; }

// --- Setting -----------------------------------------------------------------------------------

void KORLineTOV::MaxLimitsOf(const KORLineTOVData& iData, double& oLow, double& oHigh) const
{
  const double scale = UsableScale(iData.scale);
  const double foot = ((KORMathO - iData.origin) * iData.direction) / scale;
  const double reach = GetInfinite() / std::fabs(scale);
  oLow = foot - reach;
  oHigh = foot + reach;
}

void KORLineTOV::Set(const KORMathPoint& iOrigin, const KORMathDirection& iDirection, short iMode)
{
  CheckDirection(iDirection);
  _data.origin = iOrigin;
  _data.direction = iDirection;
  if (_data.scale == 0.0)
    _data.scale = 1.0;
  double low = 0.0;
  double high = 0.0;
  MaxLimitsOf(_data, low, high);
  const double infinite = GetInfinite();
  _data.start = std::max(-infinite, low);
  _data.end = std::min(infinite, high);
  if (iMode)
    IsModified();
}

void KORLineTOV::Set(const KORMathPoint& iStart, const KORMathPoint& iEnd, short iMode)
{
  const double length = iStart.DistanceTo(iEnd);
  RaiseCheckError(CheckCurveLength(length, iMode));
  if (_data.scale == 0.0)
    _data.scale = 1.0;
  _data.origin = 0.5 * (iStart + iEnd);
  _data.start = -(length / 2.0) / _data.scale;
  _data.end = (length / 2.0) / _data.scale;
  _data.direction = KORMathDirection(iEnd - iStart);
  if (iMode)
    IsModified();
}

void KORLineTOV::SetOrigin(const KORMathPoint& iOrigin)
{
  _data.origin = iOrigin;
  IsModified();
}

void KORLineTOV::SetDirection(const KORMathDirection& iDirection)
{
  CheckDirection(iDirection);
  _data.direction = iDirection;
  IsModified();
}

void KORLineTOV::SetLimits(const KORCrvLimits& iLimits)
{
  double low = 0.0;
  double high = 0.0;
  GetArcOneExtremities(iLimits, low, high);
  RaiseCheckError(CheckCurveLength((high - low) * _data.scale, 1));
  _data.start = iLimits.GetLowLocalParam();
  _data.end = iLimits.GetHighLocalParam();
  IsTrimmed();
  WriteSetLimitsReplay(iLimits);
}

void KORLineTOV::WriteSetLimitsReplay(const KORCrvLimits& iLimits) const
{
  if (KORTOVLogBook::GetStatus() != 0)
    return;
  KORTOVOutput& out = KORTOVLogBook::GetStream();
  out << "//  Line - SetLimits" << KORTOVOutput::endl;
  out << "  {" << KORTOVOutput::endl;
  const KORString limits = KORTOVLogBook::GetTemporaryId("LineLimit");
  KORMathLogItem(limits, iLimits, GetCurveInterface());
  out << "    " << KORTOVLogBook::GetPersistentId(GetCurveInterface()).CastToCharPtr() << "->SetLimits( "
      << limits.CastToCharPtr() << " );" << KORTOVOutput::endl;
  out << "  }" << KORTOVOutput::endl;
}

// --- Reading -----------------------------------------------------------------------------------

KORMathPoint KORLineTOV::GetOrigin() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathPoint KORLineTOV::GetOrigin(). Remplacer par void "
                               "KORLineTOV::GetOrigin(KORMathPoint &oOrigin).");
  return _data.origin;
}

void KORLineTOV::GetOrigin(KORMathPoint& oOrigin) const { oOrigin = _data.origin; }

KORMathDirection KORLineTOV::GetDirection() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathDirection KORLineTOV::GetDirection(). Remplacer par "
                               "void KORLineTOV::GetDirection(KORMathDirection &oDirection).");
  return _data.direction;
}

void KORLineTOV::GetDirection(KORMathDirection& oDirection) const { oDirection = _data.direction; }

void KORLineTOV::WarnValueForm(KORValueForm iForm) const
{
  static std::atomic<bool> warned[kValueForms];
  static const char* const texts[kValueForms] = {
    "Warning. Ne plus utiliser KORCrvParam KORLineTOV::GetStartLimit(). Remplacer par void "
    "KORLineTOV::GetStartLimit(KORCrvParam & oStartParam).",
    "Warning. Ne plus utiliser KORCrvParam KORLineTOV::GetEndLimit(). Remplacer par void "
    "KORLineTOV::GetEndLimit(KORCrvParam & oEndParam).",
    "Warning. Ne plus utiliser KORCrvLimits KORLineTOV::GetLimits(). Remplacer par void "
    "KORLineTOV::GetLimits(KORCrvlimits &).",
    "Warning. Ne plus utiliser KORCrvLimits KORLineTOV::GetMaxLimits(). Remplacer par void "
    "KORLineTOV::GetMaxLimits(KORCrvlimits &).",
    nullptr,
    nullptr};
  WarnValueFormOnce(iForm, warned, texts);
}

void KORLineTOV::GetMaxLimits(KORCrvLimits& oLimits) const
{
  double low = 0.0;
  double high = 0.0;
  MaxLimitsOf(_data, low, high);
  oLimits = MakeLimits(low, high);
}

unsigned char KORLineTOV::IsClosed() const { return 0; }

unsigned char KORLineTOV::HasMathCurve() const { return 1; }

KORMathCurve* KORLineTOV::GetMathCurve() const
{
  return new KORMathLine(_data.origin, _data.scale * KORMathVector(_data.direction));
}

KORCurve::KORSolutionDiagnostic KORLineTOV::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const
{
  oParam = MakeParam(((iPoint - _data.origin) * _data.direction) / UsableScale(_data.scale));
  return KORCurve::KOROneSolution;
}

KORCurve::KORSolutionDiagnostic KORLineTOV::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                                     const KORCrvLimits& iLimits) const
{
  KORCrvParam projection;
  GetParam(iPoint, projection);
  if (!iLimits.IsContaining(projection))
    return KORCurve::KORNoSolution;
  oParam = projection;
  return KORCurve::KOROneSolution;
}

// --- Evaluation --------------------------------------------------------------------------------

KORMathPoint KORLineTOV::PointAt(double iParam) const
{
  return _data.origin + (_data.scale * iParam) * KORMathVector(_data.direction);
}

void KORLineTOV::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                      KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const
{
  if (oPoint && iCommand.IsSetToEvalPoint())
    *oPoint = PointAt(iParam.GetParam());
  if (oFirstDeriv && iCommand.IsSetToEvalFirstDeriv())
    *oFirstDeriv = _data.scale * KORMathVector(_data.direction);
  if (oSecondDeriv && iCommand.IsSetToEvalSecondDeriv())
    *oSecondDeriv = KORMathVector();
  if (oThirdDeriv && iCommand.IsSetToEvalThirdDeriv())
    *oThirdDeriv = KORMathVector();
}

void KORLineTOV::CreateLocalEquation(long, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                     const KORMathFunctionX*& oZ) const
{
  const KORMathVector slope = _data.scale * KORMathVector(_data.direction);
  auto x = std::make_unique<KORMathLinearX>(_data.origin.GetX(), slope.GetX());
  auto y = std::make_unique<KORMathLinearX>(_data.origin.GetY(), slope.GetY());
  auto z = std::make_unique<KORMathLinearX>(_data.origin.GetZ(), slope.GetZ());
  oX = x.release();
  oY = y.release();
  oZ = z.release();
}

void KORLineTOV::GetBoundingBox(KORMathBox& oBox) const
{
  oBox = KORMathBox(PointAt(_data.start), PointAt(_data.end));
  oBox.Inflate(KOREpsg);
}

KORMathBox KORLineTOV::GetBoundingBox() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORLineTOV::GetBoundingBox(). Remplacer par void "
                               "KORLineTOV::::GetBoundingBox(KORMathBox & ).");
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

void KORLineTOV::GetInternalMaxBoundingBox(long iArc, KORMathBox& oBox) const
{
  CheckArcNumberBetween(iArc, 1, 1);
  double low = 0.0;
  double high = 0.0;
  MaxLimitsOf(_data, low, high);
  oBox = KORMathBox(PointAt(low), PointAt(high));
  oBox.Inflate(KOREpsg);
}

KORMathBox KORLineTOV::GetInternalMaxBoundingBox(long iArc) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORLineTOV::GetInternalMaxBoundingBox(const long "
                               "i). Remplacer par void KORLineTOV::::GetInternalMaxBoundingBox(const long iInternal, "
                               "KORMathBox & ).");
  KORMathBox box;
  GetInternalMaxBoundingBox(iArc, box);
  return box;
}

// --- Transformation and copies -----------------------------------------------------------------

unsigned char KORLineTOV::IsInvariant(const KORMathTransformation& iTransformation,
                                      KORMathTransformation1D* oParamMapping) const
{
  const KORMathVector direction(_data.direction);
  const KORMathVector image = iTransformation.Apply(direction);
  if (!image.IsParallel(direction))
    return 0;
  const KORMathPoint origin = iTransformation.Apply(_data.origin);
  const KORMathVector shift = origin - _data.origin;
  const double tolerance =
    ((origin - KORMathO).SquareNorm() + (_data.origin - KORMathO).SquareNorm() + 1.0) * KORSquareEpsg;
  if (shift.SquareNorm() > tolerance && (direction ^ shift).SquareNorm() > tolerance)
    return 0;
  if (oParamMapping)
    oParamMapping->SetCoef(direction * image, (direction * shift) / UsableScale(_data.scale));
  return 1;
}

void KORLineTOV::Move3D(KORTransfoManager& iManager)
{
  if (iManager.IsIdentity())
    return;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORLineTOV::Move3D");
  const KORMathPoint origin = transformation->Apply(_data.origin);
  CheckPoint(origin, 1);
  KORMathVector image = transformation->Apply(KORMathVector(_data.direction));
  double factor = 1.0;
  if (!iManager.IsSimilitude(&factor))
    factor = image.Norm();
  const double scale = factor * _data.scale;
  CheckCurveLength(scale * (_data.end - _data.start), 1);
  _data.scale = scale;
  _data.direction = KORMathDirection(image);
  _data.origin = origin;
  IsModified();
}

KORITOVObject* KORLineTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = new KORLineTOV;
  if (!copy)
    KORGeoThrowInternalError(0x20002, IsA());
  copy->_data = _data;
  KORBaseUnknown* copyInterface = copy->GetInterface();
  if (KORGeoFactory* target = iManager.GetFactory())
    target->Drop(copyInterface);
  return static_cast<KORITOVObject*>(copyInterface);
}

KORCurve::KORProjectionDiagnostic KORLineTOV::CreateProjection(KORPlane* iPlane, KORPCurve*& oPCurve,
                                                               KORSetOfCrvParams* iParams,
                                                               KORSetOfCrvParams* oImageParams) const
{
  KORSurParam ends[2];
  const double values[2] = {_data.start, _data.end};
  for (int i = 0; i < 2; ++i)
    KORCurveServices::PlaneParamOf(*iPlane, PointAt(values[i]), ends[i]);
  if (!iPlane->Compare(ends[0], ends[1]))
    return KORCurve::KORProjectionCoincidentEnds;
  KORPLine* pline = iPlane->GetContainer()->CreatePLine(ends[0], ends[1], iPlane);
  oPCurve = pline;
  if (!iParams || !oImageParams)
    return KORCurve::KORProjectionDone;
  KORCrvLimits imageLimits;
  pline->GetLimits(imageLimits);
  const long count = iParams->GetNumberOfPoints();
  oImageParams->SetNumberOfPoints(count);
  oImageParams->SetReference(pline->GetParamReference());
  for (long i = 0; i < count; ++i)
  {
    const double ratio = (iParams->GetPoint(i) - _data.start) / (_data.end - _data.start);
    oImageParams->SetPoint(i, KORCrvParam(ratio, imageLimits));
  }
  return KORCurve::KORProjectionDone;
}

// --- Persistence -------------------------------------------------------------------------------

void KORLineTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump Line values :" << KORTOVOutput::endl;
  oOutput << " __________________" << KORTOVOutput::endl;
  oOutput << " Origin    : " << _data.origin << KORTOVOutput::endl;
  oOutput << " Direction : " << _data.direction << KORTOVOutput::endl;
  oOutput << " Echelle   : " << _data.scale << KORTOVOutput::endl;
  oOutput << " From " << _data.start << " to " << _data.end << KORTOVOutput::endl;
}

void KORLineTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  StreamData(ioStream, _data.origin);
  StreamData(ioStream, static_cast<const KORMathVector&>(_data.direction));
  ioStream.WriteDouble(_data.scale);
  ioStream.WriteDouble(_data.start);
  ioStream.WriteDouble(_data.end);
}

void KORLineTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  // Origin, direction, scale, start and end: one section.
  double values[9];
  ioStream.ReadDoubles(values, 9);
  KORLineTOVData data;
  KORTOVRecordValues::RequireFinite(values, 9);
  data.origin = KORMathPoint(values[0], values[1], values[2]);
  const KORMathVector direction(values[3], values[4], values[5]);
  data.scale = values[6];
  data.start = values[7];
  data.end = values[8];
  KORTOVRecordValues::RequireDivisors({data.scale});
  data.direction = KORTOVRecordValues::Direction(direction);
  double low = 0.0;
  double high = 0.0;
  MaxLimitsOf(data, low, high);
  data.start = std::max(data.start, low);
  data.end = std::min(data.end, high);
  _data = data;
}
