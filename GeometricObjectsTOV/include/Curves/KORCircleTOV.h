#ifndef KORCircleTOV_h
#define KORCircleTOV_h

#include "KORCircleTOVData.h"
#include "KORConicCurveTOV.h"

class KORMathPlane;

inline constexpr KORTOVClassConstants KORCircleTOVConstants{"KORCircleTOV", 101, 0x03310004u, 75};

// A circle or an arc of circle (persistent type 101). After Set the parameter is the arc length from
// U; size changes keep the angle per parameter unit, so every point keeps its parameter. Its closed
// form has A = R U, B = R V and the angle per parameter unit k = scale / R.
class KORCircleTOV final : public KORConicCurveTOV<KORCircleTOV, KORCircleTOVData>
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

  // Reading.
  double GetRadius() const { return _data.radius; }
  double GetEccentricity() const { return 0.0; }
  unsigned char HasMathCurve() const override;
  // A new KORMathCircle, owned by the caller.
  KORMathCurve* GetMathCurve() const override;

  // Persistence (a record of zero radius is refused).
  void Dump(KORTOVOutput& oOutput) const override;
  int GetType() const override;

private:
  friend class KORConicCurveTOV<KORCircleTOV, KORCircleTOVData>;

  // What the conic base asks of its curve.
  void CalculateBuffer();
  // The length of the limits.
  void CheckShape(const KORCircleTOVData& iData) const;
  static void ScaleShape(KORCircleTOVData& ioData, double iRatio) { ioData.radius *= iRatio; }
  bool KeepsAxisU() const { return false; }
  // On the axis.
  bool IsAtCentre(const KORMathVector& iFromCentre) const;
  static bool IsValidShape(const KORCircleTOVData& iData) { return iData.radius != 0.0; }
  static constexpr double KORCircleTOVData::*kShapeValues[] = {&KORCircleTOVData::radius};
};

#endif
