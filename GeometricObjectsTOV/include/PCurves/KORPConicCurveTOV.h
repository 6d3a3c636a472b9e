#ifndef KORPConicCurveTOV_h
#define KORPConicCurveTOV_h

#include "KORClosedFormPCurveTOV.h"
#include "KORPConicArc.h"
#include "KORPCurve.h"

// What the circles and ellipses of a parameter plane (class Curve, record Data) do alike: a centre
// kept as patch numbers and local values of the support, the parameters low and high of the ends,
// the parametrization unit, and the derived arc (KORPConicArc) with its angle per parameter unit k.
//
// Curve supplies, for this base only (it befriends it, and KORPConicMoves, which moves it):
// - CalculateBuffer(): the arc of the current record; Transformed and Commit for KORPConicMoves;
// - IsAtCentre(vector from the centre): a point whose angle is undefined;
// - KeepsAxis() and AxisAngle(): whether the isometries that keep the curve must keep its major axis,
//   and that axis's angle;
// - kDumpTitle and kShapeValues: the first line of the dump, and the sizes of the record in their
//   record order (between the centre and low) with their dump labels and whether a record read from
//   a stream must have them positive.
// The member definitions are in PCurves/KORPConicCurveTOVMembers.h, instantiated by each curve.
template <class Curve, class Data>
class KORPConicCurveTOV : public KORClosedFormPCurveTOV<Data>
{
  using Base = KORClosedFormPCurveTOV<Data>;

public:
  // One size of the record: its dump label, its member, whether a record read must have it positive.
  struct ShapeValue
  {
    const char* label;
    double Data::*value;
    bool positive;
  };

  // --- Setting ---------------------------------------------------------------------------------
  void SetCenter(const KORSurParam& iCenter);
  // Ends on arc 1 only (input error 0x20006).
  void SetLimits(const KORCrvLimits& iLimits);
  // The centre keeps its place in the plane.
  void SetSurface(KORSurface* iSupport) override;

  // --- Reading ---------------------------------------------------------------------------------
  void GetCenter(KORSurParam& oCenter) const;
  // Deprecated.
  KORSurParam GetCenter() const;
  double GetStartAngle() const { return _arc.k * _data.low; }
  double GetEndAngle() const { return _arc.k * _data.high; }
  // On a plane; elsewhere when the maximum limits make one turn.
  unsigned char IsClosed() const override;

  // --- Evaluation ------------------------------------------------------------------------------
  using Base::EvalUV;
  void EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams, KORSurParam* oPoints,
              KORMathVector2D* oVectors) const override;
  void EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
              KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv,
              KORMathVector2D* oThirdDeriv) const override;
  void CreateLocalPEquation(long iArc, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const override;
  // 3 at the centre; 2 on the seam of the turn about the limits; else 1.
  KORCurve::KORSolutionDiagnostic GetParamFromUV(const KORSurParam& iUV, KORCrvParam& oParam) const override;

  // --- Transformations and copies --------------------------------------------------------------
  unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                            KORMathTransformation1D* oParamMapping) const override;
  // Isometries that keep the centre (and the major axis when the curve says so).
  unsigned char IsInvariantUV(const KORMathTransformation2D& iTransformation,
                              KORMathTransformation1D* oParamMapping) const override;
  // Similitudes only (input error 0x2000e otherwise); a mirror reverses the arc.
  void ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                             KORMathTransformation1D* oParamMapping) override;
  // The image under any affine map as a new p-circle or p-ellipse on iSupport (see KORPConicArc).
  unsigned char ApplyAffinity2D(const KORMathTransformation2D& iTransformation, KORSurface* iSupport,
                                KORPCurve*& oImage, KORMathTransformation1D* oParamMapping,
                                KORGeoFactory* iFactory) const;
  KORPCurve::KORCreationDiagnostic CreateEquivalentPCurve(KORMathTransformation2D* iTransformation,
                                                          KORSurface* iSurface, KORPCurve*& oPCurve,
                                                          KORMathTransformation1D& oParamMapping) const override;
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;

  // --- Persistence -----------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record without support, with a value
  // that is not finite, a size or a unit that is not positive, or a centre off the support's
  // patches; the curve is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  KORPConicCurveTOV() = default;

  // The centre's global values.
  void CentreValues(double& oU, double& oV) const;

  using Base::_data;
  KORPConicArc _arc;

private:
  Curve& Self() { return static_cast<Curve&>(*this); }
  const Curve& Self() const { return static_cast<const Curve&>(*this); }
};

#endif
