#include "KORPCurveOlv.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORDictionary.h"
#include "KORMathBox.h"
#include "KORMathByPartsXDel.h"
#include "KORMathPoint.h"
#include "KORMathPolynomX.h"
#include "KORMathVector2D.h"
#include "KOROlvCodes.h"
#include "KOROlvRoutines.h"
#include "KORSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORVABinding.h"
#include "TIE_KORPCurve.h"

KORImplementClass(KORPCurveOlv, CodeExtension, KORGeometryOlv, GeometricObjectsKORVA)
KORImplementTIE(KORPCurve, KORPCurveOlv)

namespace
{
const int legacyPCurveLateType =
  (KORDictionary::Instance().AddLateTypeExtension("KOR_12_1", KORPCurve::MetaObject(), &KORPCurveOlv::CreateItself),
   0);

constexpr int kNotOnLegacyPCurves = 4818;
// A support that is neither a plane nor a Bezier surface.
constexpr int kUnsupportedSupport = 2603;
constexpr int kParameterPlane = 32;
// Coefficients per polynomial that the table reads at most.
constexpr int kMaxOrder = 32;

// The legacy type of an element (its subtype and third word are not used here).
int LegacyTypeOf(const KORPCurveOlv& iCurve, int iModel, int iElement)
{
  int type = 0, subtype = 0, third = 0, code = 0;
  girtps(iModel, iElement, type, subtype, third, code);
  if (code)
    iCurve.RaiseGeometryError(code);
  return type;
}

const char* CurveInterfaceOf(int iType)
{
  switch (iType)
  {
  case 2:
    return "KORLine";
  case 3:
    return "KORBezierCurve";
  case 20:
    return "KORCircle";
  case 21:
    return "KOREllipse";
  case 22:
    return "KORParabola";
  case 23:
    return "KORHyperbola";
  default:
    return nullptr;
  }
}
} // namespace

KORPCurveOlv::KORPCurveOlv(KORBaseUnknown* iElementObject) : KORCurveOlv(iElementObject), _knots(3)
{
  // One uniform cubic arc per legacy arc of the limits; limits that cannot be read leave one arc, and
  // every later read raises the element's code.
  int firstArc = 1, lastArc = 1, code = 0;
  double start = 0.0, end = 0.0;
  yprlel(GetJele(), firstArc, start, lastArc, end, code);
  const long arcs = code || lastArc < firstArc ? 1L : static_cast<long>(lastArc) - firstArc + 1;
  _knots.SetUniformKnotVector(3, 0, arcs, 0.0, 1.0, 0);
}

KORPCurveOlv::~KORPCurveOlv()
{
  ReleaseTable();
  if (_support)
    _support->Release();
  if (_curve)
    _curve->Release();
}

KORExtensionAdapter* KORPCurveOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORPCurveOlv(iElementObject);
}

int KORPCurveOlv::IsATypeOf(unsigned int iTypeCode) const
{
  return iTypeCode == 1 || iTypeCode == 0x3000002 || iTypeCode == 0x3700003 ? 1 : 0;
}

KORMathBox KORPCurveOlv::GetBoundingBox() const
{
  double low[3], high[3];
  int code = 0;
  ysrxyz(GetJele(), low, high, code);
  if (code)
    RaiseGeometryError(code);
  return KORMathBox(KORMathPoint(low[0], low[1], low[2]), KORMathPoint(high[0], high[1], high[2]));
}

void KORPCurveOlv::GetBoundingBox(KORMathBox& oBox) const { oBox = GetBoundingBox(); }

void KORPCurveOlv::SetLimits(const KORCrvLimits&) { RaiseGeometryError(kNotOnLegacyPCurves); }

// --- Support and 3D curve ------------------------------------------------------------------------

KORSurface* KORPCurveOlv::GetSurface() const
{
  if (_support)
    return static_cast<KORSurface*>(_support);
  int support = 0, code = 0;
  ymsbas(GetJele(), support, code);
  if (code)
    RaiseGeometryError(code);
  const int type = LegacyTypeOf(*this, GetMnum(), support);
  const char* name = type == 4 ? "KORPlane" : type == 5 ? "KORBezierSurface" : nullptr;
  KORBaseUnknown* bound = name ? KORVABindInterface(support, name, 1) : nullptr;
  if (!bound)
    RaiseGeometryError(kUnsupportedSupport);
  _support = bound;
  return static_cast<KORSurface*>(_support);
}

KORCurve* KORPCurveOlv::GetCurve() const
{
  if (_curve)
    return _curve;
  const int model = GetMnum();
  int curve = 0, further = 0, code = 0;
  gscted(model, GetJele(), curve, further, code);
  if (code)
    RaiseGeometryError(code);
  const char* name = CurveInterfaceOf(LegacyTypeOf(*this, model, curve));
  if (!name)
    return nullptr;
  _curve = static_cast<KORCurve*>(KORVABindInterface(curve, name, 1));
  return _curve;
}

// --- Parameter plane -----------------------------------------------------------------------------

void KORPCurveOlv::EvalUVOne(const KORCrvParam& iParam, int iMask, double oValues[2]) const
{
  const int arc = static_cast<int>(iParam.GetArcNumber());
  const double local = iParam.GetLocalParam();
  int code = 0;
  ypreva(GetJele(), arc, 1, local, kParameterPlane | iMask, oValues, code);
  if (code)
    RaiseGeometryError(code);
}

KORSurParam KORPCurveOlv::EvalPointUV(const KORCrvParam& iParam) const
{
  double uv[2];
  EvalUVOne(iParam, 1, uv);
  const int arc = static_cast<int>(iParam.GetArcNumber());
  const double local = iParam.GetLocalParam();
  int patches[2] = {1, 1}, code = 0;
  yprsup(GetJele(), arc, local, patches, code);
  if (code)
    RaiseGeometryError(code);
  const KORSurParam start = GetSurface()->GetStartLimit();
  // (u, v) are global on the support: each is made local to its patch through the support's reference.
  const KORSurParamReference* reference = start.GetReference();
  const double baseU = reference->ComputeGlobalParamU(KORParamData{0.0, patches[0]});
  const double baseV = reference->ComputeGlobalParamV(KORParamData{0.0, patches[1]});
  return KORSurParam(static_cast<long>(patches[0]), uv[0] - baseU, static_cast<long>(patches[1]), uv[1] - baseV,
                     start);
}

KORMathVector2D KORPCurveOlv::EvalFirstDerivUV(const KORCrvParam& iParam) const
{
  double values[2];
  EvalUVOne(iParam, 2, values);
  return KORMathVector2D(values[0], values[1]);
}

KORMathVector2D KORPCurveOlv::EvalSecondDerivUV(const KORCrvParam& iParam) const
{
  double values[2];
  EvalUVOne(iParam, 4, values);
  return KORMathVector2D(values[0], values[1]);
}

KORMathVector2D KORPCurveOlv::EvalThirdDerivUV(const KORCrvParam& iParam) const
{
  double values[2];
  EvalUVOne(iParam, 8, values);
  return KORMathVector2D(values[0], values[1]);
}

// --- Equations of the parameter plane ------------------------------------------------------------

void KORPCurveOlv::OpenEquationUV() const
{
  if (_openCount > 0)
  {
    ++_openCount;
    return;
  }
  // Read before anything changes: a refused count leaves no half-open table.
  const long components = GetNumberOfComponent();
  std::vector<std::unique_ptr<KORMathFunctionX>> table(static_cast<size_t>(2 * components + 2));
  _equations = std::move(table);
  _openCount = 1;
}

void KORPCurveOlv::CloseEquationUV() const
{
  if (_openCount <= 0)
    RaiseGeometryError(kNotOnLegacyPCurves);
  if (--_openCount == 0)
    ReleaseTable();
}

void KORPCurveOlv::ReleaseTable() const
{
  _equations.clear();
}

void KORPCurveOlv::ArcsOfLimits(int& oFirstArc, int& oCount) const
{
  const KORCrvParam start = GetStartLimit(), end = GetEndLimit();
  oFirstArc = static_cast<int>(start.GetArcNumber());
  oCount = static_cast<int>(end.GetArcNumber() - start.GetArcNumber() + 1);
}

void KORPCurveOlv::GetEquationUV(long iArc, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const
{
  if (_openCount <= 0 || _equations.empty())
    RaiseGeometryError(kNotOnLegacyPCurves);
  int firstArc = 1, count = 0;
  ArcsOfLimits(firstArc, count);
  // Both entries of the arc must lie in the table: an arc outside the limits would take another's.
  const size_t uEntry = static_cast<size_t>(iArc) + 2, vEntry = uEntry + static_cast<size_t>(count);
  if (iArc < 0 || iArc >= count || vEntry >= _equations.size())
    RaiseGeometryError(KOROlvCode::BadIndex);
  if (!_equations[uEntry] || !_equations[vEntry])
  {
    double u[kMaxOrder], v[kMaxOrder];
    int order = 0, code = 0;
    const int legacyArc = firstArc - 1 + static_cast<int>(iArc);
    yparet(GetJele(), legacyArc, kMaxOrder, order, u, v, code);
    if (code)
      RaiseGeometryError(code);
    if (order < 1 || order > kMaxOrder)
      RaiseGeometryError(KOROlvCode::BadBlock);
    auto polynomialU = std::make_unique<KORMathPolynomX>(order - 1, u);
    auto polynomialV = std::make_unique<KORMathPolynomX>(order - 1, v);
    _equations[uEntry] = std::move(polynomialU);
    _equations[vEntry] = std::move(polynomialV);
  }
  oU = _equations[uEntry].get();
  oV = _equations[vEntry].get();
}

void KORPCurveOlv::GetGlobalEquationUV(const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const
{
  if (_openCount <= 0 || _equations.empty())
    RaiseGeometryError(kNotOnLegacyPCurves);
  if (!_equations[0] || !_equations[1])
  {
    int firstArc = 1, count = 0;
    ArcsOfLimits(firstArc, count);
    const KORCrvParam start = GetStartLimit();
    std::vector<double> breakPoints{start.GetParam()};
    // The global functions own copies of the arcs' polynomials: a piece runs from its breakpoint, an
    // arc's polynomial from the start of its arc, so a start inside its arc moves the first piece.
    std::vector<std::unique_ptr<KORMathPolynomX>> ownedU, ownedV;
    for (int i = 0; i < count; ++i)
    {
      const KORMathFunctionX* u = nullptr;
      const KORMathFunctionX* v = nullptr;
      GetEquationUV(i, u, v);
      ownedU.push_back(std::make_unique<KORMathPolynomX>(*static_cast<const KORMathPolynomX*>(u)));
      ownedV.push_back(std::make_unique<KORMathPolynomX>(*static_cast<const KORMathPolynomX*>(v)));
      breakPoints.push_back(GetInternalLimits(firstArc + i).GetHighParam());
    }
    if (const double shift = start.GetLocalParam(); shift != 0.0 && count > 0)
    {
      ownedU[0]->ApplyShiftOnVariable(shift);
      ownedV[0]->ApplyShiftOnVariable(shift);
    }
    auto global = [&](std::vector<std::unique_ptr<KORMathPolynomX>>& ioOwned) {
      std::vector<const KORMathFunctionX*> pieces;
      for (const auto& piece : ioOwned)
        pieces.push_back(piece.get());
      auto function = std::make_unique<KORMathPiecewiseXDel>(static_cast<long>(count), breakPoints.data(),
                                                             pieces.data());
      for (auto& piece : ioOwned)
        (void)piece.release();
      return function;
    };
    auto globalU = global(ownedU);
    auto globalV = global(ownedV);
    _equations[0] = std::move(globalU);
    _equations[1] = std::move(globalV);
  }
  oU = _equations[0].get();
  oV = _equations[1].get();
}

// --- What a legacy curve on a surface does not offer ---------------------------------------------

KORCurve::KORSolutionDiagnostic KORPCurveOlv::GetParamFromUV(const KORSurParam&, KORCrvParam&) const
{
  return KORCurve::KOROneSolution;
}

void KORPCurveOlv::SetSurface(KORSurface*) { RaiseGeometryError(kNotOnLegacyPCurves); }

KORCurve* KORPCurveOlv::Create3DCurve(KORGeoFactory*, KORSetOfCrvParams*, KORSetOfCrvParams*) const
{
  RaiseGeometryError(kNotOnLegacyPCurves);
}

KORPCurve::KORCreationDiagnostic KORPCurveOlv::CreateEquivalentPCurve(KORMathTransformation2D*, KORSurface*,
                                                                      KORPCurve*&, KORMathTransformation1D&) const
{
  RaiseGeometryError(kNotOnLegacyPCurves);
}

KORSurLimits KORPCurveOlv::GetBoundingBoxUV(const KORCrvLimits&) const { RaiseGeometryError(kNotOnLegacyPCurves); }

KORSurLimits KORPCurveOlv::GetBoundingBoxUV() const { RaiseGeometryError(kNotOnLegacyPCurves); }

void KORPCurveOlv::GetBoundingBoxUV(const KORCrvLimits&, KORSurLimits&) const
{
  RaiseGeometryError(kNotOnLegacyPCurves);
}

void KORPCurveOlv::GetBoundingBoxUV(KORSurLimits&) const { RaiseGeometryError(kNotOnLegacyPCurves); }

KORSurLimits KORPCurveOlv::GetInternalBoundingBoxUV(long) const { RaiseGeometryError(kNotOnLegacyPCurves); }

void KORPCurveOlv::GetInternalBoundingBoxUV(long, KORSurLimits&) const { RaiseGeometryError(kNotOnLegacyPCurves); }
