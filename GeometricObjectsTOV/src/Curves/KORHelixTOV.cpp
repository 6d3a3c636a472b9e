#include "KORHelixTOV.h"

#include "KORCloneManager.h"
#include "KORCrvEvalCommand.h"
#include "KORCurveServices.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathCombinationXDel.h"
#include "KORMathConstants.h"
#include "KORMathLinearX.h"
#include "KORMathOutput.h"
#include "KORMathProdXDel.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTrigonometricX.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTOVTypeRegistration.h"
#include "KORTransfoManager.h"
#include "TIE_KORHelix.h"

#include <cmath>
#include <memory>

KORImplementTOVClass(KORHelixTOV, KORCanonicalCurveTOV)
KORImplementTIE(KORHelix, KORHelixTOV)
KORRegisterTOVType(KORHelixTOV)

namespace
{
// The coordinate c (0, 1, 2) of a vector or a point.
double Coordinate(const KORMathVector& iVector, int iC)
{
  return iC == 0 ? iVector.GetX() : (iC == 1 ? iVector.GetY() : iVector.GetZ());
}
} // namespace

KORHelixTOV::KORHelixTOV() { BindInterfaceInPlace<TIEKORHelix<KORHelixTOV>>(this); }

KORHelixTOV::~KORHelixTOV() = default;

long KORHelixTOV::GetSize() const { return static_cast<long>(sizeof(KORHelixTOV)); }

int KORHelixTOV::GetType() const { return KORHelixTOVConstants.typeNumber; }

KORHelixTOV::Frame KORHelixTOV::FrameOf(const KORHelixTOVData& iData)
{
  Frame frame;
  frame.D = iData.axis.GetDirection();
  const KORMathPoint& origin = iData.axis.GetOrigin();
  frame.F = origin + ((iData.startingPoint - origin) * frame.D) * frame.D;
  const KORMathVector radial = iData.startingPoint - frame.F;
  frame.R0 = radial.Norm();
  if (!(frame.R0 > 0.0) || !std::isfinite(frame.R0))
    return frame;
  frame.X = radial / frame.R0;
  frame.Y = frame.D ^ frame.X;
  frame.k = 1.0 / frame.R0;
  frame.rho = iData.radiusEvolution / (KOR2PI * frame.R0);
  frame.eta = iData.pitch / (KOR2PI * frame.R0);
  frame.omega = static_cast<double>(iData.orientation) * frame.k;
  return frame;
}

bool KORHelixTOV::IsProper(const Frame& iFrame)
{
  return !iFrame.D.IsNull() && iFrame.k > 0.0 && std::isfinite(iFrame.k);
}

void KORHelixTOV::CalculateBuffer() { _frame = FrameOf(_data); }

// --- Setting -----------------------------------------------------------------------------------

void KORHelixTOV::Set(const KORMathLine& iAxis, const KORMathPoint& iStartingPoint, double iStartAngle,
                      double iEndAngle, double iPitch, long iOrientation, double iRadiusEvolution, short iMode)
{
  RaiseCheckError(CheckPoint(iStartingPoint, iMode));
  KORHelixTOVData data;
  data.axis = iAxis;
  data.startingPoint = iStartingPoint;
  data.pitch = iPitch;
  data.radiusEvolution = iRadiusEvolution;
  data.orientation = iOrientation;
  const Frame frame = FrameOf(data);
  // A starting point on the axis, or an axis without direction, leaves the helix without a frame.
  if (!IsProper(frame))
    KORGeoThrowInputError(0x20008, "Helix Radius", 0.0);
  data.start = iStartAngle / frame.k;
  data.end = iEndAngle / frame.k;
  _data = data;
  _frame = frame;
  if (iMode)
    IsModified();
}

void KORHelixTOV::SetLimits(const KORCrvLimits& iLimits)
{
  double low = 0.0;
  double high = 0.0;
  GetArcOneExtremities(iLimits, low, high);
  _data.start = low;
  _data.end = high;
  IsTrimmed();
}

// --- Reading -----------------------------------------------------------------------------------

void KORHelixTOV::GetMaxLimits(KORCrvLimits& oLimits) const
{
  const double infinite = GetInfinite();
  oLimits = MakeLimits(-infinite, infinite);
}

unsigned char KORHelixTOV::IsClosed() const { return _data.pitch == 0.0 && _data.radiusEvolution == 0.0 ? 1 : 0; }

// --- Evaluation --------------------------------------------------------------------------------

void KORHelixTOV::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                       KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const
{
  const Frame& f = _frame;
  const double w = iParam.GetParam();
  const double theta = f.omega * w;
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  const double r = f.R0 + f.rho * w;
  const double omega2 = f.omega * f.omega;
  if (oPoint && iCommand.IsSetToEvalPoint())
    *oPoint = f.F + (r * (c * f.X + s * f.Y) + (f.eta * w) * f.D);
  if (oFirstDeriv && iCommand.IsSetToEvalFirstDeriv())
    *oFirstDeriv = (f.rho * c - r * f.omega * s) * f.X + (f.rho * s + r * f.omega * c) * f.Y + f.eta * f.D;
  if (oSecondDeriv && iCommand.IsSetToEvalSecondDeriv())
    *oSecondDeriv = (-2.0 * f.rho * f.omega * s - r * omega2 * c) * f.X +
                    (2.0 * f.rho * f.omega * c - r * omega2 * s) * f.Y;
  if (oThirdDeriv && iCommand.IsSetToEvalThirdDeriv())
    *oThirdDeriv = (r * omega2 * f.omega * s - 3.0 * f.rho * omega2 * c) * f.X -
                   (3.0 * f.rho * omega2 * s + r * omega2 * f.omega * c) * f.Y;
}

void KORHelixTOV::CreateLocalEquation(long, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                      const KORMathFunctionX*& oZ) const
{
  const Frame& f = _frame;
  const KORMathVector centre = f.F - KORMathO;
  std::unique_ptr<KORMathFunctionX> coordinates[3];
  for (int c = 0; c < 3; ++c)
  {
    auto axial = std::make_unique<KORMathLinearX>(Coordinate(centre, c), f.eta * Coordinate(f.D, c));
    auto turning = std::make_unique<KORMathTrigonometricX>(Coordinate(f.X, c), Coordinate(f.Y, c), 0.0, f.omega);
    if (std::fabs(f.rho) >= KOREpsg)
    {
      auto radius = std::make_unique<KORMathLinearX>(f.R0, f.rho);
      auto product = std::make_unique<KORMathProdXDel>(radius.release(), turning.release());
      const KORMathFunctionX* parts[2] = {axial.release(), product.release()};
      const double coefficients[2] = {1.0, 1.0};
      coordinates[c] = std::make_unique<KORMathCombinationXDel>(2, parts, coefficients, 0.0);
    }
    else
    {
      const KORMathFunctionX* parts[2] = {axial.release(), turning.release()};
      const double coefficients[2] = {1.0, f.R0};
      coordinates[c] = std::make_unique<KORMathCombinationXDel>(2, parts, coefficients, 0.0);
    }
  }
  oX = coordinates[0].release();
  oY = coordinates[1].release();
  oZ = coordinates[2].release();
}

// --- Transformation and copies -----------------------------------------------------------------

KORHelixTOVData KORHelixTOV::Moved(const KORHelixTOVData& iData, const KORMathTransformation& iTransformation,
                                   double iRatio, long iReversal)
{
  KORHelixTOVData data = iData;
  data.axis = iTransformation * iData.axis;
  data.startingPoint = iTransformation.Apply(iData.startingPoint);
  data.pitch = iRatio * iData.pitch;
  data.radiusEvolution = iRatio * iData.radiusEvolution;
  data.start = iRatio * iData.start;
  data.end = iRatio * iData.end;
  data.orientation = iReversal < 0 ? -iData.orientation : iData.orientation;
  return data;
}

void KORHelixTOV::Move3D(KORTransfoManager& iManager)
{
  if (iManager.IsIdentity())
    return;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  double ratio = 1.0;
  if (!transformation || !iManager.IsSimilitude(&ratio))
    KORGeoThrowInternalError(0x20008, "KORHelixTOV::Move3D");
  long reversal = 1;
  iManager.GetOrientationChange(reversal);
  const KORHelixTOVData data = Moved(_data, *transformation, ratio, reversal);
  CheckPoint(data.startingPoint, 1);
  _data = data;
  CalculateBuffer();
  if (ratio != 1.0)
    iManager.SetTransfoW(const_cast<KORCurve*>(GetCurveInterface()), KORMathTransformation1D(ratio, 0.0));
  IsModified();
}

KORGeometry* KORHelixTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  double ratio = 1.0;
  if (!transformation || !iManager.IsSimilitude(&ratio))
    KORGeoThrowInternalError(0x20008, "KORHelixTOV::CloneAndMove3D");
  KORHelixTOVData data = _data;
  if (!iManager.IsIdentity())
  {
    long reversal = 1;
    iManager.GetOrientationChange(reversal);
    data = Moved(_data, *transformation, ratio, reversal);
  }
  KORGeoFactory* target = iManager.GetFactory();
  KORHelixTOV* image = KORCurveServices::NewCheckedInFactory<KORHelixTOV>(
    target, [&](KORHelixTOV& ioImage) { ioImage.CheckPoint(data.startingPoint, 1); });
  image->_data = data;
  image->CalculateBuffer();
  image->IsModified();
  if (ratio != 1.0)
    iManager.SetTransfoW(const_cast<KORCurve*>(GetCurveInterface()), KORMathTransformation1D(ratio, 0.0));
  return static_cast<KORGeometry*>(image->GetInterface());
}

KORITOVObject* KORHelixTOV::Clone(KORCloneManager& iManager) const
{
  KORHelixTOV* copy = KORCurveServices::NewInFactory<KORHelixTOV>(iManager.GetFactory());
  copy->_data = _data;
  copy->CalculateBuffer();
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

// --- Persistence -------------------------------------------------------------------------------

void KORHelixTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " ---------------------" << KORTOVOutput::endl;
  oOutput << " Dump Helix Values :" << KORTOVOutput::endl;
  oOutput << " ---------------------" << KORTOVOutput::endl;
  oOutput << " Starting Point is " << _data.startingPoint << KORTOVOutput::endl;
  oOutput << " Origin of Axis is " << _frame.F << KORTOVOutput::endl;
  oOutput << " Direction of Axis is " << _frame.D << KORTOVOutput::endl;
  oOutput << " ---------------------" << KORTOVOutput::endl;
  oOutput << " Pitch is " << _data.pitch << KORTOVOutput::endl;
  oOutput << " Radius Evolution on one revolution is " << _data.radiusEvolution << KORTOVOutput::endl;
  oOutput << (_data.orientation < 0 ? " Orientation is ClockWise" : " Orientation is CounterClockWise")
          << KORTOVOutput::endl;
  oOutput << " ---------------------" << KORTOVOutput::endl;
  oOutput << " Going from " << _data.start << " to " << _data.end << KORTOVOutput::endl;
}

void KORHelixTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  StreamData(ioStream, _data.axis.GetOrigin());
  StreamData(ioStream, _data.axis.GetVector());
  StreamData(ioStream, _data.startingPoint);
  ioStream.WriteDouble(_data.pitch);
  ioStream.WriteDouble(_data.start);
  ioStream.WriteDouble(_data.end);
  ioStream.WriteDouble(_data.radiusEvolution);
  ioStream.WriteLong(_data.orientation);
}

void KORHelixTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  KORHelixTOVData data;
  KORMathPoint origin;
  KORMathVector direction;
  UnStreamData(ioStream, origin);
  UnStreamData(ioStream, direction);
  UnStreamData(ioStream, data.startingPoint);
  ioStream.ReadDouble(data.pitch);
  ioStream.ReadDouble(data.start);
  ioStream.ReadDouble(data.end);
  ioStream.ReadDouble(data.radiusEvolution);
  ioStream.ReadLong(data.orientation);
  KORTOVRecordValues::RequireFinite({origin.GetX(), origin.GetY(), origin.GetZ(), direction.GetX(), direction.GetY(),
                                     direction.GetZ(), data.startingPoint.GetX(), data.startingPoint.GetY(),
                                     data.startingPoint.GetZ(), data.pitch, data.start, data.end,
                                     data.radiusEvolution});
  KORTOVRecordValues::RequireLength(direction);
  data.axis = KORMathLine(origin, direction);
  const Frame frame = FrameOf(data);
  KORTOVRecordValues::Require(IsProper(frame));
  _data = data;
  _frame = frame;
}
