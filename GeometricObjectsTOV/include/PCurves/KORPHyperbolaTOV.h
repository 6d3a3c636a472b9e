#ifndef KORPHyperbolaTOV_h
#define KORPHyperbolaTOV_h

#include "KORPHyperbolaTOVData.h"
#include "KORPOpenConicTOV.h"

class KORMathAxis2D;

inline constexpr KORTOVClassConstants KORPHyperbolaTOVConstants{"KORPHyperbolaTOV", 154, 0x03790004u, 75};

// An arc of one branch of hyperbola of a support's parameter plane (persistent type 154):
// (A cosh(tau), B sinh(tau)) in a frame of the plane. The curve parameter s is the ordinate
// B sinh(tau); callers give and read the ends as tau (the extremities).
class KORPHyperbolaTOV final : public KORPOpenConicTOV<KORPHyperbolaTOV, KORPHyperbolaTOVData>
{
  KORDeclareTOVClass

public:
  KORPHyperbolaTOV();
  ~KORPHyperbolaTOV() override;
  KORPHyperbolaTOV(const KORPHyperbolaTOV&) = delete;
  KORPHyperbolaTOV& operator=(const KORPHyperbolaTOV&) = delete;

  // --- Setting ---------------------------------------------------------------------------------
  // iExtremities: the tau of the two ends (null: the whole branch). Input errors, raised before
  // anything changes: 0x20001 a null support, 0x20008 "Parameters A and B" when A or B is not above
  // KOREpsg, 0x2000d "PHyperbola" an end outside the support's maximum limits. With iMode non-zero
  // the change ends with IsModified.
  void Set(const KORMathAxis2D& iAxis, const double& iA, const double& iB, const double* iExtremities,
           KORSurface* iSupport, short iMode = 1);
  // No check; the parameters of the ends stay.
  void SetCanonicalParams(const double& iA, const double& iB);

  // --- Reading ---------------------------------------------------------------------------------
  void GetCanonicalParams(double& oA, double& oB) const;
  double GetPrecisionUV(const KORCrvLimits& iLimits) const override;
  int GetType() const override;

private:
  friend class KORPOpenConicTOV<KORPHyperbolaTOV, KORPHyperbolaTOVData>;

  // What the open-conic base asks of its curve; the external parameter is tau.
  void CheckParameters(const KORSurface* iSupport, const KORPHyperbolaTOVData& iData) const;
  // B sinh(tau), and back.
  static double InternalParamOf(const KORPHyperbolaTOVData& iData, double iTau, double iResolution);
  static double ExternalParamOf(const KORPHyperbolaTOVData& iData, double iParam);
  static void FrameValues(const KORPHyperbolaTOVData& iData, double iTau, double& oX, double& oY);
  void CoordinateValues(double iParam, bool iThird, double oValues[2][4]) const;
  KORMathFunctionX* NewAbscissa() const;
  KORMathFunctionX* NewOrdinate() const;
  static constexpr const char* kName = "PHyperbola";
  static constexpr const char* kDumpTitle = " Dump PHyperbola values :";
  static constexpr const char* kDumpOrigin = " Center is U = ";
  static constexpr ShapeValue kShapeValues[] = {{" A is ", &KORPHyperbolaTOVData::a},
                                                {" B is ", &KORPHyperbolaTOVData::b}};
};

#endif
