#ifndef KORCircleTOV_h
#define KORCircleTOV_h

#include "KORCanonicalCurveTOV.h"
#include "KORCircleTOVData.h"
#include "KORConicTOVBuffer.h"

class KORMathPlane;

// A circle or an arc of circle (persistent type 101). After Set the parameter is the arc length from
// U; size changes keep the angle per parameter unit, so every point keeps its parameter. Maximum
// limits: one turn, the current limits themselves when they span one, else centred on them.
class KORCircleTOV : public KORCanonicalCurveTOV
{
  KORDeclareTOVClass

public:
  KORCircleTOV();
  ~KORCircleTOV() override;
  KORCircleTOV(const KORCircleTOV&) = delete;
  KORCircleTOV& operator=(const KORCircleTOV&) = delete;

  // Setting. iMode 0 is the factory's creation; otherwise the change ends with IsModified.
  // The angles are brought to a start in [0, 2 pi) and at most one turn; input error 0x20007 /
  // 0x20008 for an arc length out of range (zero or negative radius, empty or reversed range), and
  // an input error for an angle that is not finite.
  void Set(double iRadius, const KORMathPlane& iPlane, double iStartAngle, double iEndAngle, short iMode = 1);
  void SetRadius(double iRadius);
  void SetOrigin(const KORMathPoint& iCentre);
  void SetLimits(const KORCrvLimits& iLimits);

  // Reading.
  double GetRadius() const { return _data.radius; }
  double GetStartAngle() const { return _data.start * _buffer.k; }
  double GetEndAngle() const { return _data.end * _buffer.k; }
  double GetEccentricity() const { return 0.0; }
  void GetOrigin(KORMathPoint& oCentre) const { oCentre = _data.centre; }
  KORMathPoint GetOrigin() const { return _data.centre; }
  void GetSupport(KORMathPlane& oPlane) const;
  // Deprecated: the plane (centre, U, V).
  KORMathPlane GetAxis() const;
  const KORCircleTOVData& GetData() const { return _data; }
  KORCrvParam GetStartLimit() const override;
  void GetStartLimit(KORCrvParam& oParam) const override;
  KORCrvParam GetEndLimit() const override;
  void GetEndLimit(KORCrvParam& oParam) const override;
  KORCrvLimits GetLimits() const override;
  void GetLimits(KORCrvLimits& oLimits) const override;
  KORCrvLimits GetMaxLimits() const override;
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  unsigned char IsClosed() const override;
  unsigned char HasMathCurve() const override;
  // A new KORMathCircle, owned by the caller.
  KORMathCurve* GetMathCurve() const override;
  // 3 for a point on the axis (parameter unchanged); 2 on the seam of the maximum limits; else 1.
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const override;
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                           const KORCrvLimits& iLimits) const override;

  // Evaluation.
  using KORCanonicalCurveTOV::Eval;
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
            KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const override;
  void CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                           const KORMathFunctionX*& oZ) const override;

  // Transformation and copies.
  // Isometries that keep the centre and the plane; the radius and the limits are not compared.
  unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                            KORMathTransformation1D* oParamMapping) const override;
  // Similitudes only (internal error 0x20008 otherwise).
  void Move3D(KORTransfoManager& iManager) override;
  // A circle for a similitude; under another affine map the image circle or ellipse, with the
  // parameter map recorded in the manager.
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  KORCurve::KORProjectionDiagnostic CreateProjection(KORPlane* iPlane, KORPCurve*& oPCurve,
                                                     KORSetOfCrvParams* iParams,
                                                     KORSetOfCrvParams* oImageParams) const override;

  // Persistence.
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record with a value that is not finite,
  // a zero radius or a zero scale; the circle is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

private:
  // Derived values of the record.
  void CalculateBuffer();
  // Parameter length of one turn.
  double Period() const;

  KORCircleTOVData _data;
  // Angle per parameter unit k = scale / R, with A = R U, B = R V and first derivatives scale U, scale V.
  KORConicTOVBuffer _buffer;
};

#endif
