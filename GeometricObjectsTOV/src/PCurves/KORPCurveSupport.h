#ifndef KORPCurveSupport_h
#define KORPCurveSupport_h

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORMathVector2D.h"
#include "KORSurParam.h"
#include "KORSurface.h"

class KORMathTransformation;
class KORMathTransformation2D;
class KORSurParamReference;
class KORTOVStream;

// What the closed-form p-curves (lines, circles, ellipses, parabolas, hyperbolas) share about their
// support surface.
class KORPCurveSupport
{
public:
  // The support's parameter reference (the shared mono-patch one without support).
  static const KORSurParamReference* Reference(const KORSurface* iSupport);
  // 1 when the surface that represents the support is a plane.
  static bool IsPlanar(const KORSurface* iSupport);
  // 1 when the support itself is of that kind.
  static bool IsOfKind(const KORSurface* iSupport, unsigned int iTypeCode);
  // The map of the support's parameter plane that goes with a transformation of space keeping the
  // support, when there is one.
  static bool MapUnder(const KORSurface* iSupport, const KORMathTransformation& iTransformation,
                       KORMathTransformation2D& oMap);
  // 1 when a record's patch numbers name a patch of the support (patch 1 on a support of one patch).
  static bool IsPatchOf(const KORSurface* iSupport, long iPatchU, long iPatchV);
  // A record's stored parameter (patch numbers and local values), and the parameter of the support
  // that they make.
  static void StoreParam(const KORSurParam& iParam, long& oPatchU, double& oU, long& oPatchV, double& oV);
  static KORSurParam ParamOf(const KORSurface* iSupport, long iPatchU, double iU, long iPatchV, double iV);
  // Class name of the support's implementation, for dumps.
  static const char* ClassName(const KORSurface* iSupport);

  // Record readers: the links of a record whose only link is the support. A record without it (no
  // link, a null tag, an object that is not a surface) is refused with "GeoObIntInvalidParameterValue".
  static KORSurface* ReadLink(KORTOVStream& ioStream);

  // The several-parameter (u, v) evaluation of a curve through its one-parameter form: three vectors
  // per parameter (first, second, third derivative).
  template <class Curve>
  static void EvalEach(const Curve& iCurve, const KORCrvEvalCommand& iCommand, int iCount, const KORCrvParam* iParams,
                       KORSurParam* oPoints, KORMathVector2D* oVectors)
  {
    for (int i = 0; i < iCount; ++i)
    {
      KORMathVector2D* vectors = oVectors ? oVectors + 3 * i : nullptr;
      iCurve.EvalUV(iParams[i], iCommand, oPoints ? oPoints + i : nullptr, vectors, vectors ? vectors + 1 : nullptr,
                    vectors ? vectors + 2 : nullptr);
    }
  }
};

#endif
