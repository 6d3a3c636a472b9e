#ifndef KORKnotCurveTOV_h
#define KORKnotCurveTOV_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCrvParamRefToCurveTOV.h"
#include "KORKnotVector.h"

// What the curves whose arcs come from the knot vector of their record Data do alike (NURBS and
// interpolating splines, of space when Base is KORCurveTOV, of a parameter plane when it is
// KORPCurveTOV): the record, the parameter reference bound to the curve, and the answers of the knot
// vector (arcs, periodicity, maximum limits).
template <class Base, class Data>
class KORKnotCurveTOV : public Base
{
public:
  const Data& GetData() const { return _data; }
  const KORKnotVector* GetKnotVector() const override { return &_data.knots; }
  // The knot vector's periodic flag.
  unsigned char IsClosed() const override { return _data.knots.IsPeriodic(); }
  long GetNumberOfComponent() const override { return _data.knots.GetNumberOfArcs(); }
  const KORCrvParamReference* GetParamReference() const override { return &_reference; }

  // Through the knot vector: a value beyond its ends lies on the first or the last arc; on a periodic
  // curve the value is first brought into the maximum limits by whole periods (the base's way).
  using Base::CreateParam;
  void CreateParam(double iGlobalValue, KORCrvParam& oParam) const override
  {
    if (_data.knots.IsPeriodic())
      return Base::CreateParam(iGlobalValue, oParam);
    double local = 0.0;
    long arc = 0;
    _data.knots.ConvertGlobalToLocalParameter(iGlobalValue, local, arc);
    oParam.SetLocalParam(local);
    oParam.SetArcNumber(arc);
    oParam.SetReference(&_reference);
  }

  using Base::GetEndLimit;
  using Base::GetInternalMaxLimits;
  using Base::GetLimits;
  using Base::GetMaxLimits;
  using Base::GetStartLimit;
  // From the start of the first arc to the end of the last.
  void GetMaxLimits(KORCrvLimits& oLimits) const override
  {
    long firstArc = 0;
    long lastArc = 0;
    double low = 0.0;
    double high = 0.0;
    _data.knots.GetMaxExtremities(firstArc, low, lastArc, high);
    oLimits = KORCrvLimits(KORParamData{low, firstArc}, KORParamData{high, lastArc}, &_reference, KORNoVerification);
  }

protected:
  KORKnotCurveTOV() : _reference(this) {}

  Data _data;
  KORCrvParamRefToCurveTOV _reference;
};

#endif
