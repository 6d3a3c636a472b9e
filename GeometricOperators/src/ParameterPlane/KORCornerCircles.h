#ifndef KORCornerCircles_h
#define KORCornerCircles_h

#include "KORCrvLimits.h"

#include <memory>

class KORCircle;
class KORCrvParamPairResult;
class KORGeoFactory;
class KORMathFunctionX;
class KORPCircle;
class KORPCurve;
class KORPOffsetEquationUVX;
class KORPointOnCurve;
class KORPointOnSurface;

// The corner circles of a radius tangent to one or two p-curves of a surface, or through a point and
// tangent to one p-curve: their centres are where the offsets of the curves (each on its side) and the
// circle of centres around the point meet. Holds the curves and points counted and their equations open.
class KORCornerCircles
{
public:
  // iPCurve2 null: the form through iPoint. A side of 0 is taken from iNear at each run.
  KORCornerCircles(KORGeoFactory* iFactory, KORPCurve* iPCurve1, int iSide1, KORPCurve* iPCurve2, int iSide2,
                   KORPointOnSurface* iPoint, KORPointOnSurface* iNear, double iRadius);
  ~KORCornerCircles();
  KORCornerCircles(const KORCornerCircles&) = delete;
  KORCornerCircles& operator=(const KORCornerCircles&) = delete;

  // Each call writes its log-book line under iLogId when the log book opens an item.
  void Run(const char* iLogId);
  long GetNumberOfCorners(const char* iLogId) const;
  void BeginningCorner(const char* iLogId);
  unsigned char NextCorner(const char* iLogId);
  KORPointOnCurve* GetPointOnPCurve(const KORPCurve* iPCurve, const char* iLogId) const;
  KORPCircle* GetCircle(const char* iLogId) const;
  KORCircle* Get3DCircle(const char* iLogId) const;
  void SetLimits(const KORPCurve* iPCurve, const KORCrvLimits& iLimits);

private:
  struct Curve
  {
    KORPCurve* pCurve = nullptr;
    const KORMathFunctionX* u = nullptr;
    const KORMathFunctionX* v = nullptr;
    std::unique_ptr<KORPOffsetEquationUVX> offsetU;
    std::unique_ptr<KORPOffsetEquationUVX> offsetV;
    int side = 0;
    // The side the offset was built on.
    int offsetSide = 1;
    int limitsSet = 0;
    KORCrvLimits limits;
  };

  KORPCircle* Circle() const;
  KORPointOnCurve* PointOn(const KORPCurve* iPCurve) const;
  int SideFromNear(const Curve& iCurve) const;
  KORPCurve* CreateOffsetCurve(KORGeoFactory* iImplicit, Curve& ioCurve) const;
  void Store(const KORCrvParam& iFirst, const KORCrvParam& iSecond);
  void Clear();

  KORGeoFactory* _factory;
  Curve _curves[2];
  KORPointOnSurface* _point;
  KORPointOnSurface* _near;
  double _radius;
  long _count = 0;
  KORCrvParamPairResult* _results = nullptr;
  KORCrvParamPairResult* _current = nullptr;
};

#endif
