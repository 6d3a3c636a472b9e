#ifndef KORIntersectionPlnSurMk2Result_h
#define KORIntersectionPlnSurMk2Result_h

#include "KORMathSetOfPointsNDWithVectors.h"
#include "KOROperatorResult.h"
#include "KORSurParam.h"

class KORGeoFactory;
class KORMathFunctionX;
class KORPCurve;
class KORSurface;

// An isolated point where a plane meets a surface: its parameters on the surface and on the plane.
class KORIntersectionPlnSurMk2PointResult : public KOROperatorResult
{
public:
  KORIntersectionPlnSurMk2PointResult(const KORSurParam& iOnSurface, const KORSurParam& iOnPlane)
    : _onSurface(iOnSurface), _onPlane(iOnPlane)
  {
  }
  KORSurParam GetSurParam() const { return _onSurface; }
  KORSurParam GetImpParam() const { return _onPlane; }
  KORIntersectionPlnSurMk2PointResult* Next() const
  {
    return static_cast<KORIntersectionPlnSurMk2PointResult*>(GetNext());
  }

private:
  KORSurParam _onSurface;
  KORSurParam _onPlane;
};

// A curve where a plane meets a surface: marched points (surface u, v, plane u, v) with unit tangents,
// four functions of one parameter t (surface u, v, plane u, v), or a circle along an iso line v = v_c of
// the surface. Its p-curves are made once, in the factory, and belong to it.
class KORIntersectionPlnSurMk2Result : public KOROperatorResult
{
public:
  KORIntersectionPlnSurMk2Result(KORGeoFactory* iFactory, const KORMathSetOfPointsNDWithVectors& iPoints,
                                 long iBegin, long iEnd);
  // Owner 1: the record deletes the four functions.
  KORIntersectionPlnSurMk2Result(KORGeoFactory* iFactory, KORMathFunctionX* iF0, KORMathFunctionX* iF1,
                                 KORMathFunctionX* iF2, KORMathFunctionX* iF3, double iStart, double iEnd,
                                 double iMin, double iMax, long iBegin, long iEndIndex, long iOwner);
  KORIntersectionPlnSurMk2Result(KORGeoFactory* iFactory, KORMathFunctionX* iF0, KORMathFunctionX* iF1,
                                 KORMathFunctionX* iF2, KORMathFunctionX* iF3, double iTa, double iTb, double iVc,
                                 double iStartU, double iStartV, double iEndU, double iEndV, double iMiddleU,
                                 double iMiddleV, long iReversed, long iBegin, long iEndIndex, long iOwner,
                                 double iRadius);
  ~KORIntersectionPlnSurMk2Result() override;
  KORIntersectionPlnSurMk2Result(const KORIntersectionPlnSurMk2Result&) = delete;
  KORIntersectionPlnSurMk2Result& operator=(const KORIntersectionPlnSurMk2Result&) = delete;

  KORIntersectionPlnSurMk2Result* Next() const { return static_cast<KORIntersectionPlnSurMk2Result*>(GetNext()); }

  const KORMathSetOfPointsNDWithVectors& GetSetOfPoints() const { return _points; }
  long GetBegin() const { return _begin; }
  long GetEnd() const { return _end; }
  void SetPCurveSur(KORPCurve* iPCurve) { _onSurface = iPCurve; }
  void SetPCurveImp(KORPCurve* iPCurve) { _onPlane = iPCurve; }
  // The point (F0, F1, F2, F3) at the start and the tangent (F0', F1') there, the tangent reversed with
  // the record (the point is a place, which reversing leaves alone).
  void GetSignature(double oStart[4], double oTangent[2]) const;
  // The record's own p-curves (closed forms), cached; null for marched points not made yet.
  KORPCurve* GetPCurveSur(KORSurface* iSurface);
  KORPCurve* GetPCurveImp(KORSurface* iPlane);

private:
  long _begin;
  long _end;
  long _kind = 0;
  long _reversed = 0;
  long _owner = 0;
  double _tMin = 0.0;
  double _tMax = 0.0;
  double _tStart = 0.0;
  double _tEnd = 0.0;
  double _circle[10] = {};
  KORMathSetOfPointsNDWithVectors _points{4};
  KORMathFunctionX* _functions[4] = {nullptr, nullptr, nullptr, nullptr};
  KORPCurve* _onSurface = nullptr;
  KORPCurve* _onPlane = nullptr;
  KORGeoFactory* _factory;
};

#endif
