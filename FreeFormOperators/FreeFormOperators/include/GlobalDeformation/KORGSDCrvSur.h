#ifndef KORGSDCrvSur_h
#define KORGSDCrvSur_h

#include "KORGSDBase.h"
#include "KORGSDModParam.h"

#include <memory>

class KORGeoFactory;
class KORGSDCrvSurStrip;
class KORNurbsCurve;
class KORNurbsSurface;

// The curve-on-surface reference of the global deformation. Along a NURBS curve C(r) lying on a NURBS
// surface it forms the field Z of surface normals at the curve's trace, the cross direction
// V = unit(Z x T) and the ruled strip S(r, v) = C(r) + v·V(r). Local coordinates: u the normalised arc
// length, v the signed distance along V, w the height along W = unit(T x V) (or the strip normal).
// A parameter modification law remaps u at synthesis, stretching or compressing a segment.
class KORGSDCrvSur : public KORGSDBase
{
public:
  // Raises 0x20003 for a null factory, curve or surface; 0x20008 for fewer than 2 samples, a non-finite
  // offset or a curve of no length; 0x20016 when the curve's trace on the surface cannot be found.
  KORGSDCrvSur(KORGeoFactory* iFactory, const KORNurbsCurve* iCurve, const KORNurbsSurface* iSurface, long iSamples,
               double iOffset);
  ~KORGSDCrvSur() override;

  // Each recomputes what depends on its argument and raises as the constructor; nothing changes on an error.
  void SetOtherCurve(const KORNurbsCurve* iCurve);
  void SetOtherSurface(const KORNurbsSurface* iSurface, double iOffset);
  void SetOtherOffset(double iOffset);
  double CurveLength() const;

  // The u law: reference length a, magnitudes and scales; both segments reset to (0, 1).
  void SetModU(double iA, long iM1, long iM2, double iS1, double iS2);
  void SetScales(double iS1, double iS2);
  void GetScales(double& oS1, double& oS2) const;
  void SetCRVASegment(double iR1, double iR2);
  void MoveSegment(double iR1, double iR2);
  void SetSegment(double iR1, double iR2);
  void SetSegment(double iR1, double iRm, double iR2);
  void SetSegment(double iR1, double iRa, double iRb, double iR2, long iType);
  void GetSegment(double& oR1, double& oR2) const;
  void GetSegment(double& oR1, double& oRm, double& oR2) const;
  void GetSegment(double& oR1, double& oRa, double& oRb, double& oR2) const;

  // Normalised arc length of a curve parameter and its inverse (whole periods counted on a periodic curve).
  double Get_UFrom_R(double iR) const;
  double Get_RFrom_U(double iU) const;

  void InitializeK() override;
  void VeryCloseAtK(long iFlag) override;
  long EvaluateKuvw() override;
  long ProjOnKuv0() override;

private:
  void SetModUPolynomials();
  void evalModUParam(double iU, double& oU, double& oRate) const;
  double HandleScale(double iDelta, double iLs, double iH) const;
  long LocateOnCurve(double& oR, double& oV);
  long EvaluateOwnStrip(double iR, double& ioV, double iRate);
  long EvaluateStripNormal(double iR, double iV, double iRate);

  KORGSDModParam _uLaw;
  double _referenceLength = 0.;
  double _firstStart = 0.;
  double _firstLength = 1.;
  double _secondStart = 0.;
  double _secondLength = 1.;
  std::unique_ptr<KORGSDCrvSurStrip> _strip;
  KORMathPoint _curvePoint;
};

#endif
