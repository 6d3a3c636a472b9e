#ifndef KORGSDPatch_h
#define KORGSDPatch_h

#include "KORGSDBase.h"
#include "KORSurParam.h"

class KORGeoFactory;
class KORGSDSurProjections;
class KORMathDirection;
class KORMathPoint;
class KORMathVector;
class KORNurbsSurface;

// The surface-patch reference of the global deformation: K(u, v, w) = S(smin + u·ds, tmin + v·dt) +
// w·n(u, v), with (u, v) the surface parameters normalised over the patch's limits. An analysis
// projects the point onto the patch; a synthesis evaluates the patch at the given parameters.
class KORGSDPatch : public KORGSDBase
{
public:
  // Raises 0x20003 for a null factory or surface and 0x20016 when a parameter range is below 1e-10.
  KORGSDPatch(KORGeoFactory* iFactory, const KORNurbsSurface* iSurface);
  ~KORGSDPatch() override;

  // Replaces the surface (checked as at construction; nothing changes on an error); the projection is
  // dropped and made again by the next Update.
  void SetOtherSurface(const KORNurbsSurface* iSurface);

  void InitializeK() override;
  void VeryCloseAtK(long iFlag) override;
  long EvaluateKuvw() override;
  long ProjOnKuv0() override;

private:
  void InitializeSurface(const KORNurbsSurface* iSurface);
  // Point, scaled tangents and (when asked) the unit normal with its derivatives at normalised (u, v);
  // from the projection's result when the use-projection-data flag is set.
  void EvaluateSurfAndNormal(double iU, double iV, KORMathPoint* oP, KORMathVector* oSu, KORMathVector* oSv,
                             KORMathDirection* oN, KORMathVector* oNu, KORMathVector* oNv);

  const KORNurbsSurface* _surface = nullptr;
  double _smin = 0.;
  double _tmin = 0.;
  double _ds = 1.;
  double _dt = 1.;
  long _useProjectionData = 0;
  KORSurParam _param;
  KORGSDSurProjections* _projection = nullptr;
};

#endif
