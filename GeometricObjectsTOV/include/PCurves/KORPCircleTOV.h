#ifndef KORPCircleTOV_h
#define KORPCircleTOV_h

#include "KORPCircleTOVData.h"
#include "KORMathConstants.h"
#include "KORMathVector2D.h"
#include "KORPConicCurveTOV.h"

inline constexpr KORTOVClassConstants KORPCircleTOVConstants{"KORPCircleTOV", 151, 0x03710004u, 75};

// An arc of circle of a support's parameter plane (persistent type 151): C + R (cos a, sin a) at the
// angle a = (unit / R) t. The parameter is an arc length of the plane (unit 1 after Set); a similitude
// scales R and the unit together, so that every point keeps its parameter. Maps that are no
// similitude turn a copy into an ellipse (ApplyAffinity2D).
class KORPCircleTOV final : public KORPConicCurveTOV<KORPCircleTOV, KORPCircleTOVData>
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

  // --- Reading ---------------------------------------------------------------------------------
  double GetRadius() const { return _data.radius; }

  // One turn on a plane; elsewhere the part of the turn inside the support's maximum limits that
  // holds the current limits.
  using KORPConicCurveTOV::GetMaxLimits;
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  // The 3D circle on a plane whose parameter directions are orthonormal up to a scale; null elsewhere.
  KORMathCurve* GetMathCurve() const override;
  unsigned char HasMathCurve() const override;
  KORCurve* Create3DCurve(KORGeoFactory* iFactory, KORSetOfCrvParams* iParams,
                          KORSetOfCrvParams* oImageParams) const override;

  double GetPrecisionUV(const KORCrvLimits& iLimits) const override;
  int GetType() const override;

private:
  friend class KORPConicCurveTOV<KORPCircleTOV, KORPCircleTOVData>;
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

  // What the conic base asks of its curve.
  bool IsAtCentre(const KORMathVector2D& iFromCentre) const { return iFromCentre.SquareNorm() < KORSquareEpsg; }
  bool KeepsAxis() const { return false; }
  double AxisAngle() const { return 0.0; }
  static constexpr const char* kDumpTitle = " Dump PCircle values :";
  static constexpr ShapeValue kShapeValues[] = {{" Radius is ", &KORPCircleTOVData::radius, true}};
};

#endif
