#ifndef KORConicCurveTOV_h
#define KORConicCurveTOV_h

#include "KORClosedFormCurveTOV.h"
#include "KORConicTOVBuffer.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"

class KORMathPlane;

// What circles and ellipses of space (class Curve, record Data) do alike: a centre, the directions U
// and V of the angles 0 and pi / 2, the limits [start, end] and the parametrization unit scale of the
// record, and the derived closed form (KORConicTOVBuffer) with its angle per parameter unit k. One
// turn of parameters is 2 pi / k; the maximum limits are one turn, the current limits themselves when
// they span one, else centred on them.
//
// Curve supplies, for this base only (it befriends it):
// - CalculateBuffer(): the closed form of the current record;
// - CheckShape(data): the checks of a changed record (sizes, length of the limits), which raise;
// - ScaleShape(data, ratio): the sizes of the record scaled by a similitude's ratio;
// - KeepsAxisU(): whether an isometry that keeps the curve must also keep the direction U;
// - IsAtCentre(vector from the centre): a point whose angle is undefined;
// - IsValidShape(data) and kShapeValues: the checks of a record read from a stream, and the sizes
//   in their record order (between V and start).
// The member definitions are in Curves/KORConicCurveTOVMembers.h, instantiated by each curve.
template <class Curve, class Data>
class KORConicCurveTOV : public KORClosedFormCurveTOV<Data>
{
  using Base = KORClosedFormCurveTOV<Data>;

public:
  // Reading.
  double GetStartAngle() const { return _data.start * _buffer.k; }
  double GetEndAngle() const { return _data.end * _buffer.k; }
  void GetOrigin(KORMathPoint& oCentre) const { oCentre = _data.centre; }
  KORMathPoint GetOrigin() const { return _data.centre; }
  void GetSupport(KORMathPlane& oPlane) const;
  // Deprecated: the plane (centre, U, V).
  KORMathPlane GetAxis() const;
  using Base::GetMaxLimits;
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  unsigned char IsClosed() const override;
  // A global value brought by whole turns into the maximum limits, as for any closed curve, without
  // building the limits.
  using Base::CreateParam;
  void CreateParam(double iGlobalValue, KORCrvParam& oParam) const override;
  // The angle of the point: 3 where it is undefined (the parameter unchanged), 2 on the seam of the
  // maximum limits, else 1.
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const override;
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                           const KORCrvLimits& iLimits) const override;

  // Setting; a change ends with IsModified, a change of limits with IsTrimmed.
  void SetOrigin(const KORMathPoint& iCentre);
  // Both ends on arc 1; the record's checks apply.
  void SetLimits(const KORCrvLimits& iLimits);

  // Evaluation.
  using Base::Eval;
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
            KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const override;
  void CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                           const KORMathFunctionX*& oZ) const override;

  // Transformation and copies.
  // Isometries that keep the centre and the plane (and U when the curve says so); the sizes and the
  // limits are not compared.
  unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                            KORMathTransformation1D* oParamMapping) const override;
  // Similitudes only (internal error 0x20008 otherwise).
  void Move3D(KORTransfoManager& iManager) override;
  // The same kind of curve for a similitude; under another affine map the image circle or ellipse,
  // with the parameter map recorded in the manager.
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  KORCurve::KORProjectionDiagnostic CreateProjection(KORPlane* iPlane, KORPCurve*& oPCurve,
                                                     KORSetOfCrvParams* iParams,
                                                     KORSetOfCrvParams* oImageParams) const override;

  // Persistence.
  long GetSize() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record with a value that is not finite,
  // invalid sizes or a zero scale; the curve is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  KORConicCurveTOV() = default;

  // Parameter length of one turn.
  double Period() const { return _buffer.period; }

  using Base::_data;
  KORConicTOVBuffer _buffer;

private:
  // The record moved by a similitude of ratio iRatio.
  static Data Moved(const Data& iData, const KORMathTransformation& iTransformation, double iRatio);

  Curve& Self() { return static_cast<Curve&>(*this); }
  const Curve& Self() const { return static_cast<const Curve&>(*this); }
};

#endif
