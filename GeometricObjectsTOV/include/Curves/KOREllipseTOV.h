#ifndef KOREllipseTOV_h
#define KOREllipseTOV_h

#include "KORConicCurveTOV.h"
#include "KOREllipseTOVData.h"

class KORMathPlane;

inline constexpr KORTOVClassConstants KOREllipseTOVConstants{"KOREllipseTOV", 102, 0x03320004u, 75};

// An ellipse or an elliptic arc (persistent type 102). After Set a parameter unit is
// 1 / sqrt(a^2 + b^2) radian of eccentric angle; size changes keep the angle per parameter unit.
// The angles given to Set are kept as they are. No closed form: the generic confusion test applies.
class KOREllipseTOV final : public KORConicCurveTOV<KOREllipseTOV, KOREllipseTOVData>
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

  // Reading.
  double GetMajorAxis() const { return _data.major; }
  double GetMinorAxis() const { return _data.minor; }
  double GetEccentricity() const;

  // Persistence (a record whose minor axis is not in (0, major] is refused).
  void Dump(KORTOVOutput& oOutput) const override;
  int GetType() const override;

private:
  friend class KORConicCurveTOV<KOREllipseTOV, KOREllipseTOVData>;

  // The axis and length checks of every change; they raise.
  void CheckParameters(double iMajor, double iMinor, double iStart, double iEnd, short iMode) const;

  // What the conic base asks of its curve.
  void CalculateBuffer();
  void CheckShape(const KOREllipseTOVData& iData) const
  {
    CheckParameters(iData.major, iData.minor, iData.start, iData.end, 1);
  }
  static void ScaleShape(KOREllipseTOVData& ioData, double iRatio)
  {
    ioData.major *= iRatio;
    ioData.minor *= iRatio;
  }
  // The major axis must map onto itself, unless the ellipse is a circle.
  bool KeepsAxisU() const;
  // The centre.
  bool IsAtCentre(const KORMathVector& iFromCentre) const;
  static bool IsValidShape(const KOREllipseTOVData& iData) { return iData.minor > 0.0 && iData.minor <= iData.major; }
  static constexpr double KOREllipseTOVData::*kShapeValues[] = {&KOREllipseTOVData::major, &KOREllipseTOVData::minor};

  // sqrt(a^2 + b^2): the angle per parameter unit is k = scale / sqrt(a^2 + b^2), with A = a U, B = b V.
  double _length = 0.0;
};

#endif
