#ifndef KORPParabolaTOV_h
#define KORPParabolaTOV_h

#include "KORPOpenConicTOV.h"
#include "KORPParabolaTOVData.h"

class KORMathAxis2D;

inline constexpr KORTOVClassConstants KORPParabolaTOVConstants{"KORPParabolaTOV", 153, 0x03780004u, 75};

// An arc of parabola of a support's parameter plane (persistent type 153): x = y^2 / (2 p) in a frame
// of the plane. The curve parameter s is that of KORPParabolaEquationX / Y (like the arc length near
// the vertex, like x far from it); callers give and read the ends as ordinates y (the extremities).
class KORPParabolaTOV final : public KORPOpenConicTOV<KORPParabolaTOV, KORPParabolaTOVData>
{
  KORDeclareTOVClass

public:
  KORPParabolaTOV();
  ~KORPParabolaTOV() override;
  KORPParabolaTOV(const KORPParabolaTOV&) = delete;
  KORPParabolaTOV& operator=(const KORPParabolaTOV&) = delete;

  // --- Setting ---------------------------------------------------------------------------------
  // iExtremities: the ordinates of the two ends (null: the whole parabola). Input errors, raised
  // before anything changes: 0x20001 a null support, 0x20009 "Focal parameter" out of
  // [KOREpsg, infinite), 0x2000d "PParabola" an end outside the support's maximum limits. With
  // iMode non-zero the change ends with IsModified.
  void Set(const KORMathAxis2D& iAxis, const double& iFocalParam, const double* iExtremities, KORSurface* iSupport,
           short iMode = 1);
  // No check; the parameters of the ends stay.
  void SetFocalParam(const double& iFocalParam);

  // --- Reading ---------------------------------------------------------------------------------
  double GetFocalParam() const { return _data.focal; }
  double GetPrecisionUV(const KORCrvLimits& iLimits) const override;
  int GetType() const override;

private:
  friend class KORPOpenConicTOV<KORPParabolaTOV, KORPParabolaTOVData>;

  // What the open-conic base asks of its curve; the external parameter is the ordinate y.
  void CheckParameters(const KORSurface* iSupport, const KORPParabolaTOVData& iData) const;
  // The parameter s of an ordinate (0 within the resolution of 0), and back.
  static double InternalParamOf(const KORPParabolaTOVData& iData, double iOrdinate, double iResolution);
  static double ExternalParamOf(const KORPParabolaTOVData& iData, double iParam);
  static void FrameValues(const KORPParabolaTOVData& iData, double iOrdinate, double& oX, double& oY);
  void CoordinateValues(double iParam, bool iThird, double oValues[2][4]) const;
  KORMathFunctionX* NewAbscissa() const;
  KORMathFunctionX* NewOrdinate() const;
  static constexpr const char* kName = "PParabola";
  static constexpr const char* kDumpTitle = " Dump PParabola values :";
  static constexpr const char* kDumpOrigin = " Vertex is U = ";
  static constexpr ShapeValue kShapeValues[] = {{" FocalParam is ", &KORPParabolaTOVData::focal}};
};

#endif
