#ifndef KORPCircleTOV_h
#define KORPCircleTOV_h

#include "KORClosedFormPCurveTOV.h"
#include "KORPCircleTOVData.h"
#include "KORPConicArc.h"
#include "KORPCurve.h"

// An arc of circle of a support's parameter plane (persistent type 151): C + R (cos a, sin a) at the
// angle a = (unit / R) t. The parameter is an arc length of the plane (unit 1 after Set); a similitude
// scales R and the unit together, so that every point keeps its parameter. Maps that are no
// similitude turn a copy into an ellipse (ApplyAffinity2D).
class KORPCircleTOV : public KORClosedFormPCurveTOV<KORPCircleTOVData>
{
  KORDeclareTOVClass

public:
  KORPCircleTOV();
  ~KORPCircleTOV() override;
  KORPCircleTOV(const KORPCircleTOV&) = delete;
  KORPCircleTOV& operator=(const KORPCircleTOV&) = delete;

  // --- Setting ---------------------------------------------------------------------------------
  // Angles in radians, kept as given. iMode 0 is the factory's creation; otherwise the change ends
  // with IsModified. Input errors: 0x20001 null support, 0x2000d centre out of the model, 0x20007 /
  // 0x20008 an arc whose length is out of range (a radius or a span that is not positive).
  void Set(double iRadius, const KORSurParam& iCenter, double iStartAngle, double iEndAngle, KORSurface* iSupport,
           short iMode = 1);
  // Keeps the angles (the unit follows the radius); a radius that is not positive is refused like
  // a zero length.
  void SetRadius(double iRadius);
  void SetCenter(const KORSurParam& iCenter);
  // Ends on arc 1 only (input error 0x20006).
  void SetLimits(const KORCrvLimits& iLimits);
  // The centre keeps its place in the plane.
  void SetSurface(KORSurface* iSupport) override;

  // --- Reading ---------------------------------------------------------------------------------
  double GetRadius() const { return _data.radius; }
  void GetCenter(KORSurParam& oCenter) const;
  // Deprecated.
  KORSurParam GetCenter() const;
  double GetStartAngle() const { return _arc.k * _data.low; }
  double GetEndAngle() const { return _arc.k * _data.high; }

  // One turn on a plane; elsewhere the part of the turn inside the support's maximum limits that
  // holds the current limits.
  using KORClosedFormPCurveTOV::GetMaxLimits;
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  unsigned char IsClosed() const override;
  // The 3D circle on a plane whose parameter directions are orthonormal up to a scale; null elsewhere.
  KORMathCurve* GetMathCurve() const override;
  unsigned char HasMathCurve() const override;
  KORCurve* Create3DCurve(KORGeoFactory* iFactory, KORSetOfCrvParams* iParams,
                          KORSetOfCrvParams* oImageParams) const override;

  // --- Evaluation ------------------------------------------------------------------------------
  using KORPCurveTOV::EvalUV;
  void EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams, KORSurParam* oPoints,
              KORMathVector2D* oVectors) const override;
  void EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
              KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv,
              KORMathVector2D* oThirdDeriv) const override;
  void CreateLocalPEquation(long iArc, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const override;
  double GetPrecisionUV(const KORCrvLimits& iLimits) const override;
  // 3 at the centre; 2 on the seam of the turn about the limits; else 1.
  KORCurve::KORSolutionDiagnostic GetParamFromUV(const KORSurParam& iUV, KORCrvParam& oParam) const override;

  // --- Transformations and copies --------------------------------------------------------------
  unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                            KORMathTransformation1D* oParamMapping) const override;
  // Isometries that keep the centre.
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
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record without support, with a value
  // that is not finite, a radius or a unit that is not positive, or a centre off the support's
  // patches; the circle is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

private:
  friend class KORPConicMoves;

  // The derived values of a record.
  static KORPConicArc ArcOf(const KORPCircleTOVData& iData);
  void CalculateBuffer() { _arc = ArcOf(_data); }
  // The checks of a record before it is stored (iMode as for Set).
  void CheckRecord(const KORPCircleTOVData& iData, short iMode) const;
  // A record under a similitude of the plane (checked).
  KORPCircleTOVData Transformed(const KORPCircleTOVData& iData, const KORMathTransformation2D& iTransformation,
                                KORMathTransformation1D* oParamMapping) const;
  // Stores a checked record, moving the subscription, then IsModified.
  void Commit(const KORPCircleTOVData& iData);

  KORPConicArc _arc;
};

#endif
