#ifndef KORLineTOV_h
#define KORLineTOV_h

#include "KORClosedFormCurveTOV.h"
#include "KORLineTOVData.h"

class KORMathDirection;

inline constexpr KORTOVClassConstants KORLineTOVConstants{"KORLineTOV", 100, 0x03500003u, 100};

// A straight line, possibly bounded, whose parameter unit is a stored scale (persistent type 100).
// Maximum limits: the parameters at distance infinite from the foot of the world origin.
class KORLineTOV final : public KORClosedFormCurveTOV<KORLineTOVData>
{
  KORDeclareTOVClass

public:
  KORLineTOV();
  ~KORLineTOV() override;
  KORLineTOV(const KORLineTOV&) = delete;
  KORLineTOV& operator=(const KORLineTOV&) = delete;

  // Setting. iMode 0 is the factory's creation; otherwise the change ends with IsModified.
  // The line through iOrigin along iDirection, limits as wide as the maximum limits; nothing checked.
  void Set(const KORMathPoint& iOrigin, const KORMathDirection& iDirection, short iMode = 1);
  // The segment from iStart (low end) to iEnd (high end); input error 0x20007 / 0x20008 for a length
  // out of range.
  void Set(const KORMathPoint& iStart, const KORMathPoint& iEnd, short iMode = 1);
  void SetOrigin(const KORMathPoint& iOrigin);
  void SetDirection(const KORMathDirection& iDirection);
  // Both ends on arc 1, length in range; stored without clamping, then logged when the log book runs.
  void SetLimits(const KORCrvLimits& iLimits);

  // Reading.
  KORMathPoint GetOrigin() const;
  void GetOrigin(KORMathPoint& oOrigin) const;
  KORMathDirection GetDirection() const;
  void GetDirection(KORMathDirection& oDirection) const;
  using KORClosedFormCurveTOV::GetMaxLimits;
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  unsigned char IsClosed() const override;
  unsigned char HasMathCurve() const override;
  // A new KORMathLine, owned by the caller.
  KORMathCurve* GetMathCurve() const override;
  // The parameter of the orthogonal projection; 1 for any point.
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const override;
  // 0 (parameter unchanged) when the limits do not contain the projection.
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                           const KORCrvLimits& iLimits) const override;

  // Evaluation.
  using KORCanonicalCurveTOV::Eval;
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
            KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const override;
  void CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                           const KORMathFunctionX*& oZ) const override;
  // Boxes of the end points, widened by KOREpsg; no cache.
  KORMathBox GetBoundingBox() const override;
  void GetBoundingBox(KORMathBox& oBox) const override;
  KORMathBox GetInternalMaxBoundingBox(long iArc) const override;
  void GetInternalMaxBoundingBox(long iArc, KORMathBox& oBox) const override;

  // Transformation and copies.
  unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                            KORMathTransformation1D* oParamMapping) const override;
  void Move3D(KORTransfoManager& iManager) override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  KORCurve::KORProjectionDiagnostic CreateProjection(KORPlane* iPlane, KORPCurve*& oPCurve,
                                                     KORSetOfCrvParams* iParams,
                                                     KORSetOfCrvParams* oImageParams) const override;

  // Persistence.
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record with a value that is not finite
  // or a zero scale; the line is then unchanged. Limits are clamped into the maximum limits.
  void UnStream(KORTOVStream& ioStream) override;

private:
  // The maximum limits of a record, with the container's infinite.
  void MaxLimitsOf(const KORLineTOVData& iData, double& oLow, double& oHigh) const;
  KORMathPoint PointAt(double iParam) const;
  void WriteSetLimitsReplay(const KORCrvLimits& iLimits) const;
  void WarnValueForm(KORValueForm iForm) const override;
};

#endif
