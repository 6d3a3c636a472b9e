#ifndef KORTorusTOV_h
#define KORTorusTOV_h

#include "KORCanonicalSurfaceTOV.h"
#include "KORTorusTOVData.h"

#include <memory>

class KORMathGridOfPoints;
class KORMathGridOfVectors;
class KORMathTorusForm;
class KORTorusTrigFunctions;

inline constexpr KORTOVClassConstants KORTorusTOVConstants{"KORTorusTOV", 204, 0x06054005u, 30};

// A torus (persistent type 204): the tube of radius r around the circle of radius R, centre O, in the
// plane (O; I, J) of its axis, K the axis of revolution, trimmed in major angle theta and minor angle
// phi: P = O + (R + r cos(phi)) d(theta) + r sin(phi) K, d(theta) = cos(theta) I + sin(theta) J. The
// parameters are scaled angles, u = uScale theta and v = vScale (phi - shift); Set takes uScale = R
// and vScale = r (arc lengths). A spindle torus (r > R) crosses its axis: its minor angles are kept
// on the outer part of the tube. Closed in u, and in v unless r >= R.
class KORTorusTOV : public KORCanonicalSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORTorusTOV();
  ~KORTorusTOV() override;
  KORTorusTOV(const KORTorusTOV&) = delete;
  KORTorusTOV& operator=(const KORTorusTOV&) = delete;

  // --- Setting ----------------------------------------------------------------------------------
  // Radii (input error 0x20008 "Major Radius" / "Minor Radius" when one is below KOREpsg in absolute
  // value) and angle ranges, brought into [-2 pi, 2 pi] (a spindle torus's minor range into [-pi, pi],
  // refused with "GeoObInTorusSelfIntersecting_ERR_1150" when it leaves the outer part of the tube).
  // On a refusal the torus is unchanged. iMode 0 is the factory's creation; otherwise the change ends
  // with IsModified.
  void Set(const KORMathAxis& iAxis, double iMajorRadius, double iMajorStart, double iMajorEnd, double iMinorRadius,
           double iMinorStart, double iMinorEnd, short iMode = 1);
  // The corners' global values, converted to angles as they are.
  void SetLimits(const KORSurLimits& iLimits);
  void SetOrigin(const KORMathPoint& iOrigin);
  // A scale not above KOREpsg is ignored; the angles stay, so every parameter changes.
  void SetUScale(double iScale);
  void SetVScale(double iScale);
  // The minor-angle shift becomes iTurns whole turns.
  void SetPhiShift(long iTurns);
  // On a torus closed in v: the maximal minor range becomes [iAngle, iAngle + 2 pi] (iAngle in
  // [-2 pi, 0]) when it holds the current range, and both do when the current range is a full turn.
  // SetMaxMinorAngle does the same with [iAngle - 2 pi, iAngle] (iAngle in [0, 2 pi]). No notification.
  void SetMinMinorAngle(double iAngle);
  void SetMaxMinorAngle(double iAngle);

  // --- Reading ----------------------------------------------------------------------------------
  const KORTorusTOVData& GetData() const { return _data; }
  void GetAxis(KORMathAxis& oAxis) const;
  void GetAxis(KORMathPoint& oOrigin, KORMathVector& oI, KORMathVector& oJ, KORMathVector& oK) const;
  // Deprecated: warns once, then the form above.
  KORMathAxis GetAxis() const;
  double GetMajorRadius() const { return _data.majorRadius; }
  double GetMinorRadius() const { return _data.minorRadius; }
  double GetMajorStartAngle() const { return _data.majorStart; }
  double GetMajorEndAngle() const { return _data.majorEnd; }
  double GetMinorStartAngle() const { return _data.minorStart; }
  double GetMinorEndAngle() const { return _data.minorEnd; }
  double GetUScale() const { return _data.uScale; }
  double GetVScale() const { return _data.vScale; }
  // In radians.
  double GetPhiShift() const { return _data.shift; }

  // --- Services ---------------------------------------------------------------------------------
  // Brings [ioStart, ioEnd] into [iLow, iHigh] by whole periods, keeping its length. Input errors
  // 0x2001e for an empty range or one that cannot be placed, 0x2001f for a range longer than the period
  // or longer than the bounds. iMode is that of Set.
  static void StandardizePeriodicTrim(double& ioStart, double& ioEnd, double iPeriod, double iLow, double iHigh,
                                      short iMode);
  // The spherical angles of a vector given in the torus frame: azimuth in [0, 2 pi) from the first
  // axis, elevation in [-pi/2, pi/2] above the plane of the first two; input error 0x20008 "vector
  // norm" for a vector shorter than KOREpsg.
  static void GetAngles(const KORMathVector& iVector, double& oAzimuth, double& oElevation);

  // --- Limits -----------------------------------------------------------------------------------
  void GetMaxLimits(KORSurLimits& oLimits) const override;
  using KORCanonicalSurfaceTOV::GetMaxLimits;
  void GetStartLimit(KORSurParam& oParam) const override;
  using KORCanonicalSurfaceTOV::GetStartLimit;
  void GetEndLimit(KORSurParam& oParam) const override;
  using KORCanonicalSurfaceTOV::GetEndLimit;
  // Patch (1, 1) only (input error 0x20006 "Arc Number"): the maximum limits.
  using KORCanonicalSurfaceTOV::GetInternalMaxLimits;
  unsigned char IsClosedU() const override;
  unsigned char IsClosedV() const override;
  // 3: both families of iso-parametric curves are circles.
  KORIsoParameter IsCircular() const override;

  // --- Evaluation (any parameter, on the whole periodic surface) ---------------------------------
  KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const override;
  void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const override;
  void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                       KORMathVector& oDvv) const override;
  void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const override;
  KORMathDirection EvalNormal(const KORSurParam& iParam) const override;
  // cos(phi) d + sin(phi) K, reversed on a left-handed axis.
  void EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const override;
  // Three KORTorusEquation sharing the torus's trigonometric object.
  void CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                           const KORMathFunctionXY*& oZ) const override;
  // A KORTorusImplicitEquation.
  KORMathFunctionRN* CreateImplicitEquation() const override;

  // --- Iso-parametric curves (iso-parameter 1: u fixed; any other: v fixed) -----------------------
  // A new KORMathCircle, owned by the caller, whose parameter is the surface's free parameter.
  KORMathCurve* GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;
  // The factory's circle over the current limits.
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam, KORGeoFactory* iFactory) const;

  // --- Inversion --------------------------------------------------------------------------------
  // 1, 2 on a seam of the maximal ranges, 3 on the axis or on the circle of centres (infinitely
  // many), 0 when the point is farther than 100 resolutions from the surface.
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const override;
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                             const KORSurLimits& iLimits) const override;

  // --- Boxes (exact, in closed form) -------------------------------------------------------------
  void GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const override;
  KORMathBox GetBoundingBox() const override;
  // The box of the current limits (cached).
  void GetBoundingBox(KORMathBox& oBox) const override;
  KORMathBox GetInternalBoundingBox(long iPatchU, long iPatchV) const override;
  void GetInternalBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const override;
  KORMathBox GetInternalMaxBoundingBox(long iPatchU, long iPatchV) const override;
  void GetInternalMaxBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const override;
  void GetInternalDirBox(long iPatchU, long iPatchV, KORMathDirBox& oBox) const override;
  void ComputeBoxes() const override;
  void ComputeBoxes(const KORSurLimits& iLimits, KORMathBox& oBox) const;

  // --- Invariance, confusion, offset --------------------------------------------------------------
  // Isometries keeping the centre and the axis line; oMapping turns and reflects the parameters.
  unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                            KORMathTransformation2D* oMapping) const override;
  // A torus is confused with the tori its image by a similitude lies on; other surfaces are left to
  // the base.
  unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                           KORMathTransformation2D* oMapping) const override;
  // The torus of minor radius r + iOffset along the normal, with this torus's parameters.
  KORSurface* CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                           KORMathTransformation2D*& oMapping) const override;

  // --- Transformation and copies ----------------------------------------------------------------
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  // Similitudes only (internal error 0x20008 "KORTorusTOV::Move3D" otherwise); the points keep their
  // parameters.
  void Move3D(KORTransfoManager& iManager) override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record with a value that is not
  // finite, a null direction, a zero radius or a zero scale; the torus is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

  // Also drops the cached box.
  void IsModified() override;

protected:
  KORSurfaceLimitWarnings* GetLimitWarnings() const override;

private:
  // The closed form of the current data: point, derivatives, normal and inverse map.
  KORMathTorusForm Form() const;
  // 1 on a right-handed axis ((I x J) . K >= 0), -1 otherwise.
  double Handedness() const;
  bool IsSpindle() const;
  // The offsets of the box along a world axis given in the torus frame.
  void AxisOffsets(const KORMathVector& iAxis, double iMajorStart, double iMajorEnd, double iMinorStart,
                   double iMinorEnd, double& oLower, double& oUpper) const;
  double PassOffset(double iAzimuth, double iElevation, double iMajorStart, double iMajorEnd, double iMinorStart,
                    double iMinorEnd) const;
  void DropBox() const;

  KORTorusTOVData _data;
  // Box of the current limits, built on demand.
  mutable std::unique_ptr<KORMathBox> _box;
  // Shared by the patch equations; re-initialised when they are built.
  std::unique_ptr<KORTorusTrigFunctions> _trig;
};

#endif
