#ifndef KOREllipseTOV_h
#define KOREllipseTOV_h

#include "KORCanonicalCurveTOV.h"
#include "KORConicTOVBuffer.h"
#include "KOREllipseTOVData.h"

class KORMathPlane;

// An ellipse or an elliptic arc (persistent type 102). After Set a parameter unit is
// 1 / sqrt(a^2 + b^2) radian of eccentric angle; size changes keep the angle per parameter unit.
// The angles given to Set are kept as they are. No closed form: the generic confusion test applies.
class KOREllipseTOV : public KORCanonicalCurveTOV
{
  KORDeclareTOVClass

public:
  KOREllipseTOV();
  ~KOREllipseTOV() override;
  KOREllipseTOV(const KOREllipseTOV&) = delete;
  KOREllipseTOV& operator=(const KOREllipseTOV&) = delete;

  // Setting. iMode 0 is the factory's creation; otherwise the change ends with IsModified.
  // Input error 0x2000d for a centre outside the infinite box, 0x20008 for b > a ("Major Axis - Minor
  // Axis") or b <= 0 ("Minor Axis and Major Axis"), 0x20007 / 0x20008 for a x (end - start) out of
  // range.
  void Set(double iMajorAxis, double iMinorAxis, const KORMathPlane& iPlane, double iStartAngle, double iEndAngle,
           short iMode = 1);
  void SetMajorAxis(double iMajorAxis);
  void SetMinorAxis(double iMinorAxis);
  void SetOrigin(const KORMathPoint& iCentre);
  void SetLimits(const KORCrvLimits& iLimits);

  // Reading.
  double GetMajorAxis() const { return _data.major; }
  double GetMinorAxis() const { return _data.minor; }
  double GetStartAngle() const { return _data.start * _buffer.k; }
  double GetEndAngle() const { return _data.end * _buffer.k; }
  double GetEccentricity() const;
  void GetOrigin(KORMathPoint& oCentre) const { oCentre = _data.centre; }
  KORMathPoint GetOrigin() const { return _data.centre; }
  void GetSupport(KORMathPlane& oPlane) const;
  // Deprecated: the plane (centre, U, V).
  KORMathPlane GetAxis() const;
  const KOREllipseTOVData& GetData() const { return _data; }
  KORCrvParam GetStartLimit() const override;
  void GetStartLimit(KORCrvParam& oParam) const override;
  KORCrvParam GetEndLimit() const override;
  void GetEndLimit(KORCrvParam& oParam) const override;
  KORCrvLimits GetLimits() const override;
  void GetLimits(KORCrvLimits& oLimits) const override;
  KORCrvLimits GetMaxLimits() const override;
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  unsigned char IsClosed() const override;
  // The eccentric angle of the point (its exact parameter for a point of the ellipse, not the
  // orthogonal projection otherwise): 3 for the centre, 2 on the seam, else 1.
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
  unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                            KORMathTransformation1D* oParamMapping) const override;
  void Move3D(KORTransfoManager& iManager) override;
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
  // a minor axis not in (0, major] or a zero scale; the ellipse is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

private:
  // The axis and length checks of every change; they raise.
  void CheckParameters(double iMajor, double iMinor, double iStart, double iEnd, short iMode) const;
  void CalculateBuffer();
  double Period() const;

  KOREllipseTOVData _data;
  // sqrt(a^2 + b^2), and the angle per parameter unit k = scale / sqrt(a^2 + b^2) with A = a U, B = b V.
  double _length = 0.0;
  KORConicTOVBuffer _buffer;
};

#endif
