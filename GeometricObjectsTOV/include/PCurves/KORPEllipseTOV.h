#ifndef KORPEllipseTOV_h
#define KORPEllipseTOV_h

#include "KORMathConstants.h"
#include "KORMathVector2D.h"
#include "KORPConicCurveTOV.h"
#include "KORPEllipseTOVData.h"

#include <cmath>

inline constexpr KORTOVClassConstants KORPEllipseTOVConstants{"KORPEllipseTOV", 152, 0x03730004u, 75};

// An arc of ellipse of a support's parameter plane (persistent type 152): C + a cos(phi) X + b sin(phi) Y
// at the eccentric angle phi = (unit / n) t, n = sqrt(a^2 + b^2), X the direction of the axis angle
// and Y its quarter turn. A similitude scales a, b and the unit together, so that every point keeps
// its parameter. Maps that are no similitude give a new conic (ApplyAffinity2D).
class KORPEllipseTOV final : public KORPConicCurveTOV<KORPEllipseTOV, KORPEllipseTOVData>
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

  // --- Reading ---------------------------------------------------------------------------------
  double GetMajorAxis() const { return _data.major; }
  double GetMinorAxis() const { return _data.minor; }
  double GetOffsetAngle() const { return _data.axisAngle; }

  // The part of the turn inside the support's maximum limits that holds the current limits (one turn
  // when there is none).
  using KORPConicCurveTOV::GetMaxLimits;
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  KORMathCurve* GetMathCurve() const override { return nullptr; }
  unsigned char HasMathCurve() const override { return 0; }

  double GetPrecisionUV(const KORCrvLimits& iLimits) const override;

  // The ellipse that a linear map M = [[m11, m12], [m21, m22]] makes of the unit circle, with the
  // eccentric angles of the images of the arc [e0, e1] and of iCount further angles (0, or 3 for a
  // degenerate map).
  static int ComputeParams(double iM11, double iM21, double iM12, double iM22, double iE0, double iE1, double& oR1,
                           double& oR2, double& oTheta, double& oB0, double& oB1, long iCount, double* ioAngles);

  int GetType() const override;

private:
  friend class KORPConicCurveTOV<KORPEllipseTOV, KORPEllipseTOVData>;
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

  // What the conic base asks of its curve: the major axis must map onto itself, unless the ellipse
  // is a circle.
  bool IsAtCentre(const KORMathVector2D& iFromCentre) const
  {
    return std::fabs(iFromCentre.GetX()) < KOREpsg && std::fabs(iFromCentre.GetY()) < KOREpsg;
  }
  bool KeepsAxis() const { return std::fabs(_data.major - _data.minor) > KOREpsg; }
  double AxisAngle() const { return _data.axisAngle; }
  static constexpr const char* kDumpTitle = " Dump PEllipse values :";
  static constexpr ShapeValue kShapeValues[] = {{" MajorAxis is ", &KORPEllipseTOVData::major, true},
                                                {" MinorAxis is ", &KORPEllipseTOVData::minor, true},
                                                {" Offset Angle  is ", &KORPEllipseTOVData::axisAngle, false}};
};

#endif
