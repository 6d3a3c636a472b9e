#ifndef KORPEllipseTOV_h
#define KORPEllipseTOV_h

#include "KORClosedFormPCurveTOV.h"
#include "KORPConicArc.h"
#include "KORPCurve.h"
#include "KORPEllipseTOVData.h"

// An arc of ellipse of a support's parameter plane (persistent type 152): C + a cos(phi) X + b sin(phi) Y
// at the eccentric angle phi = (unit / n) t, n = sqrt(a^2 + b^2), X the direction of the axis angle
// and Y its quarter turn. A similitude scales a, b and the unit together, so that every point keeps
// its parameter. Maps that are no similitude give a new conic (ApplyAffinity2D).
class KORPEllipseTOV : public KORClosedFormPCurveTOV<KORPEllipseTOVData>
{
  KORDeclareTOVClass

public:
  KORPEllipseTOV();
  ~KORPEllipseTOV() override;
  KORPEllipseTOV(const KORPEllipseTOV&) = delete;
  KORPEllipseTOV& operator=(const KORPEllipseTOV&) = delete;

  // --- Setting ---------------------------------------------------------------------------------
  // Angles in radians; the axis angle in [0, 2 pi). iMode 0 is the factory's creation; otherwise the
  // change ends with IsModified. Input errors: 0x20008 a minor axis above the major one or not
  // positive, 0x20009 an axis angle out of [0, 2 pi), 0x20001 a null support.
  void Set(double iMajorAxis, double iMinorAxis, double iAxisAngle, const KORSurParam& iCenter, double iStartAngle,
           double iEndAngle, KORSurface* iSupport, short iMode = 1);
  // The eccentric angles stay (the unit follows the size). No check.
  void SetMajorAxis(double iMajorAxis);
  void SetMinorAxis(double iMinorAxis);
  void SetOffsetAngle(double iAxisAngle);
  void SetCenter(const KORSurParam& iCenter);
  // Ends on arc 1 only (input error 0x20006).
  void SetLimits(const KORCrvLimits& iLimits);
  // The centre keeps its place in the plane.
  void SetSurface(KORSurface* iSupport) override;

  // --- Reading ---------------------------------------------------------------------------------
  double GetMajorAxis() const { return _data.major; }
  double GetMinorAxis() const { return _data.minor; }
  double GetOffsetAngle() const { return _data.axisAngle; }
  void GetCenter(KORSurParam& oCenter) const;
  // Deprecated.
  KORSurParam GetCenter() const;
  double GetStartAngle() const { return _arc.k * _data.low; }
  double GetEndAngle() const { return _arc.k * _data.high; }

  // The part of the turn inside the support's maximum limits that holds the current limits (one turn
  // when there is none).
  using KORClosedFormPCurveTOV::GetMaxLimits;
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  unsigned char IsClosed() const override;
  KORMathCurve* GetMathCurve() const override { return nullptr; }
  unsigned char HasMathCurve() const override { return 0; }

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
  // Isometries that keep the centre and, unless the ellipse is a circle, the axis.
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

  // The ellipse that a linear map M = [[m11, m12], [m21, m22]] makes of the unit circle, with the
  // eccentric angles of the images of the arc [e0, e1] and of iCount further angles (0, or 3 for a
  // degenerate map).
  static int ComputeParams(double iM11, double iM21, double iM12, double iM22, double iE0, double iE1, double& oR1,
                           double& oR2, double& oTheta, double& oB0, double& oB1, long iCount, double* ioAngles);

  // --- Persistence -----------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record without support, with a value
  // that is not finite, an axis or a unit that is not positive, or a centre off the support's
  // patches; the ellipse is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

private:
  friend class KORPConicMoves;

  // The derived values of a record.
  static KORPConicArc ArcOf(const KORPEllipseTOVData& iData);
  void CalculateBuffer() { _arc = ArcOf(_data); }
  // The checks of the defining values (raised at once).
  static void CheckRecord(const KORPEllipseTOVData& iData);
  // A record under a similitude of the plane (checked).
  static KORPEllipseTOVData Transformed(const KORPEllipseTOVData& iData,
                                        const KORMathTransformation2D& iTransformation,
                                        KORMathTransformation1D* oParamMapping);
  // Stores a record, moving the subscription, then IsModified.
  void Commit(const KORPEllipseTOVData& iData);

  KORPConicArc _arc;
};

#endif
