#ifndef KORExtrudeDef_h
#define KORExtrudeDef_h

#include "KORExtrudeParametrization.h"
#include "KORListPtrKORCurve.h"
#include "KORListPtrKORGeometry.h"
#include "KORMathDirection.h"
#include "KORRawCollint.h"

#include <memory>
#include <vector>

class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KOREdgeCurve;
class KORGeoFactory;
class KORGeometry;
class KORMacroPoint;
class KORPCurve;
class KORPlane;
class KORPLine;
class KORPoint;
class KORPointOnCurve;
class KORPointOnEdgeCurve;
class KORPointOnSurface;
class KORSurParam;
class KORSurface;

// How a profile element is carried along a center element. Every product a single extrusion asks for
// is recorded as a token (product type, profile, center, optional plane) whose result is computed once,
// lazily, by the concrete definition. The definition also builds the geometry that hangs a product on
// the result of a previous extrusion, with a cache per (profile, center). All geometry is made in the
// factory and stays there.
class KORExtrudeDef
{
public:
  // How a single extrusion hangs on a previous one.
  enum ConnexionType : int
  {
    NoConnexion = 0,
    CenterConnexion = 1,  // the center element lies on the previous result
    ProfileConnexion = 2, // the profile element lies on it
    ProfileAndCenterConnexion = 3
  };

  explicit KORExtrudeDef(KORGeoFactory* iFactory);
  virtual ~KORExtrudeDef();
  // Tokens are owned: a copy would free them twice.
  KORExtrudeDef(const KORExtrudeDef&) = delete;
  KORExtrudeDef& operator=(const KORExtrudeDef&) = delete;

  // The derivative along the center of a surface result at a parameter.
  virtual KORMathDirection GetDeriv(const KORSurface* iSurface, const KORSurParam& iParam,
                                    const KORCurve* iCenter) = 0;
  virtual KORSurface* Multiply(KORCurve* iProfile, KORCurve* iCenter, KORExtrudeParametrization& oParametrization) = 0;
  virtual KORCurve* Multiply(KORPoint* iProfile, KORCurve* iCenter) = 0;
  virtual KORGeometry* Move(KORGeometry* iProfile, KORPoint* iCenter) = 0;
  virtual KORPCurve* PMultiply(KORPointOnCurve* iProfile, KORCurve* iCenter, KORPlane* iPlane) = 0;
  virtual KORPCurve* PMove(KORCurve* iProfile, KORPointOnCurve* iCenter, KORPlane* iPlane) = 0;

  void SetCenterCurves(KORListPtrKORCurve& iCurves, KORRawCollint& iOrientations);
  long GetCenterCurvesCount() const { return _centerCurves.Size(); }
  // The 0-based position of the curve (-1 when absent); the orientation is written only when found.
  void GetCenterCurve(const KORCurve* iCurve, long& oIndex, short& oOrientation) const;

  // The 1-based index of the token of these four values, appended when new.
  long Prepare(KORExtrudeProductType iType, KORGeometry* iProfile, KORGeometry* iCenter, KORPlane* iPlane);
  // The token's result, computed by the product when it has none yet (a null result is tried again).
  KORGeometry* GetResult(long iToken);
  const KORExtrudeParametrization* GetResultParametrization(long iToken) const;
  // Gives the first token of the pair, whatever its type and plane, this result and parametrization.
  void SetResult(const KORGeometry* iProfile, const KORGeometry* iCenter, KORGeometry* iResult,
                 KORExtrudeParametrization iParametrization);

  // Builders of the geometry that hangs on a previous result; the first three are cached per pair.
  KORPLine* MakeIsopar(KORGeometry* iProfile, KORGeometry* iCenter, const KORCrvParam& iParam,
                       const KORCrvLimits& iLimits, KORExtrudeDef::ConnexionType iConnexion, KORSurface* iSurface,
                       unsigned char iSwap, short iS1, short iS2);
  KORPCurve* MakePCurve(KORGeometry* iProfile, KORGeometry* iCenter, const KORPCurve* iPCurve, KORSurface* iSurface);
  KOREdgeCurve* MakeEdgeCurve(KORGeometry* iProfile, KORGeometry* iCenter, KORListPtrKORCurve& iCurves,
                              double iTolerance);
  KORPointOnEdgeCurve* MakePointOnEdgeCurve(const KORPointOnEdgeCurve* iPoint, const KOREdgeCurve* iEdge);
  void AppendInPointOnEdgeCurve(KOREdgeCurve* iEdge, KORPointOnEdgeCurve*& ioPoint, const KORCurve* iCurve,
                                const KORCrvParam& iParam);
  KORPointOnCurve* MakePointOnCurve(const KORCrvParam& iParam, const KORCrvLimits& iLimits, KORCurve* iCurve);
  KORPointOnSurface* MakePointOnSurface(const KORCrvParam& iProfileParam, const KORCrvLimits& iProfileLimits,
                                        const KORCrvParam& iCenterParam, const KORCrvLimits& iCenterLimits,
                                        unsigned char iSwap, short iProfileOrientation, short iCenterOrientation,
                                        KORSurface* iSurface);
  KORMacroPoint* MakeMacroPoint();
  // Removes the geometry from the factory (an object still used goes with its last user).
  void Remove(KORGeometry* iGeometry);

  KORGeoFactory* GetFactory() const { return _factory; }
  long GetTokensCount() const { return static_cast<long>(_tokens.size()); }

protected:
  // The profiles of the tokens of this center, in token order.
  KORListPtrKORGeometry GetProfileList(const KORGeometry* iCenter) const;

private:
  struct Token
  {
    KORExtrudeProductType type;
    KORGeometry* profile;
    KORGeometry* center;
    KORPlane* plane;
    KORGeometry* result = nullptr;
    KORExtrudeParametrization parametrization;
  };

  Token& TokenAt(long iToken) const;
  KORGeometry* Cached(const KORGeometry* iProfile, const KORGeometry* iCenter) const;
  void Cache(KORGeometry* iProfile, KORGeometry* iCenter, KORGeometry* iResult);

  std::vector<std::unique_ptr<Token>> _tokens;
  KORGeoFactory* _factory;
  KORListPtrKORCurve _centerCurves;
  KORRawCollint _centerOrientations;
  KORListPtrKORGeometry _cachedCenters;
  KORListPtrKORGeometry _cachedProfiles;
  KORListPtrKORGeometry _cachedResults;
};

#endif
