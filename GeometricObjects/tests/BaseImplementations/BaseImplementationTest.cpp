#include "Support/BaseImplTestGeometry.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvEvalLocal.h"
#include "KORCrvEvalResult.h"
#include "KORCurve.h"
#include "KORLine.h"
#include "KORListPtrKORGeometry.h"
#include "KORListPtrKORITOVObject.h"
#include "KORMathBox.h"
#include "KORMathDirBox.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORPlane.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORSurEvalResult.h"
#include "KORSurLimits.h"
#include "KORSurface.h"
#include "KORTOVAttrId.h"

#include <functional>
#include <utility>
#include <vector>

namespace
{
// Storage standing for an argument that the default operations never read.
template <class Type>
Type& Unread()
{
  alignas(16) static unsigned char storage[256] = {};
  return *reinterpret_cast<Type*>(storage);
}

template <class Itf>
using Operation = std::pair<const char*, std::function<void(Itf*)>>;

// The modeler-object and geometry operations that raise, on any geometry implementation.
template <class Itf>
std::vector<Operation<Itf>> RaisingGeometryOperations()
{
  [[maybe_unused]] static KORTOVAttrId id("TestAttribute", "TestDomain", nullptr, 1);
  return {
    {"PutAttribute", [](Itf* g) { g->PutAttribute(1, nullptr, 0, 0); }},
    {"GetAttribute", [](Itf* g) { int length = 0; g->GetAttribute(1, length); }},
    {"DeleteAttribute", [](Itf* g) { g->DeleteAttribute(1); }},
    {"DeleteAllAttribute", [](Itf* g) { g->DeleteAllAttribute(); }},
    {"Clone", [](Itf* g) { g->Clone(Unread<KORCloneManager>()); }},
    {"GetLinks", [](Itf* g) { KORListPtrKORITOVObject links; g->GetLinks(links, KORTOVAllLinks, nullptr, nullptr); }},
    {"GetAllLinks", [](Itf* g) { KORListPtrKORGeometry links; g->GetAllLinks(links); }},
    {"GetUseCount", [](Itf* g) { g->GetUseCount(); }},
    {"GetPersistentTag", [](Itf* g) { g->GetPersistentTag(); }},
    {"GetContainer", [](Itf* g) { g->GetContainer(); }},
    {"SetExplicit", [](Itf* g) { g->SetExplicit(); }},
    {"SetMode", [](Itf* g) { g->SetMode(KORTOVExplicit); }},
    {"IsExplicit", [](Itf* g) { g->IsExplicit(); }},
    {"IsModifiable", [](Itf* g) { g->IsModifiable(); }},
    {"GetBoundingBox", [](Itf* g) { KORMathBox box; g->GetBoundingBox(box); }},
    {"GetBoundingBox", [](Itf* g) { g->GetBoundingBox(); }},
    {"Move3D", [](Itf* g) { g->Move3D(Unread<KORTransfoManager>()); }},
    {"CloneAndMove3D", [](Itf* g) { g->CloneAndMove3D(Unread<KORTransfoManager>()); }},
    {"IsDeepConfused", [](Itf* g) { g->IsDeepConfused(Unread<KORTransfoManager>(), nullptr); }},
    {"IsATypeOf", [](Itf* g) { g->IsATypeOf(0x3000002); }},
    {"ApplyTransformation", [](Itf* g) { g->ApplyTransformation(KORMathTransformation()); }},
  };
}

std::vector<Operation<KORCurve>> CurveOperations()
{
  const KORCrvParam p;
  const KORCrvLimits l;
  return {
    {"EvalPoint", [=](KORCurve* c) { c->EvalPoint(p); }},
    {"EvalFirstDeriv", [=](KORCurve* c) { c->EvalFirstDeriv(p); }},
    {"EvalSecondDeriv", [=](KORCurve* c) { c->EvalSecondDeriv(p); }},
    {"EvalThirdDeriv", [=](KORCurve* c) { c->EvalThirdDeriv(p); }},
    {"Eval", [=](KORCurve* c) {
       KORMathSetOfPoints* s = nullptr;
       KORMathSetOfVectors *d1 = nullptr, *d2 = nullptr;
       c->Eval(l, 3, s, d1, d2);
     }},
    {"Eval", [=](KORCurve* c) { KORCrvEvalLocal r; c->Eval(p, KORCrvEvalCommand(), r); }},
    {"Eval", [=](KORCurve* c) { KORCrvEvalResult r; c->Eval(l, 3, KORCrvEvalCommand(), r); }},
    {"Eval", [=](KORCurve* c) { KORMathPoint q; c->Eval(p, KORCrvEvalCommand(), &q, nullptr, nullptr, nullptr); }},
    {"CreateParam", [](KORCurve* c) { c->CreateParam(0.5, 1L); }},
    {"CreateParam", [](KORCurve* c) { c->CreateParam(0.5); }},
    {"CreateParam", [](KORCurve* c) { KORCrvParam q; c->CreateParam(0.5, q); }},
    {"CreateParam", [](KORCurve* c) { KORCrvParam q; c->CreateParam(0.5, 1, q); }},
    {"GetParamReference", [](KORCurve* c) { c->GetParamReference(); }},
    {"GetNumberOfComponent", [](KORCurve* c) { c->GetNumberOfComponent(); }},
    {"GetKnotVector", [](KORCurve* c) { c->GetKnotVector(); }},
    {"GetLimits", [](KORCurve* c) { c->GetLimits(); }},
    {"GetLimits", [](KORCurve* c) { KORCrvLimits q; c->GetLimits(q); }},
    {"GetMaxLimits", [](KORCurve* c) { c->GetMaxLimits(); }},
    {"GetMaxLimits", [](KORCurve* c) { KORCrvLimits q; c->GetMaxLimits(q); }},
    {"GetInternalMaxLimits", [](KORCurve* c) { c->GetInternalMaxLimits(1); }},
    {"GetInternalMaxLimits", [](KORCurve* c) { KORCrvLimits q; c->GetInternalMaxLimits(1, q); }},
    {"GetInternalLimits", [](KORCurve* c) { c->GetInternalLimits(1); }},
    {"GetInternalLimits", [](KORCurve* c) { KORCrvLimits q; c->GetInternalLimits(1, q); }},
    {"GetStartLimit", [](KORCurve* c) { c->GetStartLimit(); }},
    {"GetStartLimit", [](KORCurve* c) { KORCrvParam q; c->GetStartLimit(q); }},
    {"GetEndLimit", [](KORCurve* c) { c->GetEndLimit(); }},
    {"GetEndLimit", [](KORCurve* c) { KORCrvParam q; c->GetEndLimit(q); }},
    {"SetLimits", [=](KORCurve* c) { c->SetLimits(l); }},
    {"Lock", [](KORCurve* c) { c->Lock(); }},
    {"Unlock", [](KORCurve* c) { c->Unlock(); }},
    {"OpenEquation", [](KORCurve* c) { c->OpenEquation(); }},
    {"CloseEquation", [](KORCurve* c) { c->CloseEquation(); }},
    {"GetEquation", [](KORCurve* c) { const KORMathFunctionX *x, *y, *z; c->GetEquation(1, x, y, z); }},
    {"GetGlobalEquation", [](KORCurve* c) { const KORMathFunctionX *x, *y, *z; c->GetGlobalEquation(x, y, z); }},
    {"IsClosed", [](KORCurve* c) { c->IsClosed(); }},
    {"GetInternalMaxBoundingBox", [](KORCurve* c) { c->GetInternalMaxBoundingBox(1); }},
    {"GetInternalMaxBoundingBox", [](KORCurve* c) { KORMathBox b; c->GetInternalMaxBoundingBox(1, b); }},
    {"GetInternalBoundingBox", [](KORCurve* c) { c->GetInternalBoundingBox(1); }},
    {"GetInternalBoundingBox", [](KORCurve* c) { KORMathBox b; c->GetInternalBoundingBox(1, b); }},
    {"GetMathCurve", [](KORCurve* c) { c->GetMathCurve(); }},
    {"HasMathCurve", [](KORCurve* c) { c->HasMathCurve(); }},
    {"GetGeometricRep", [](KORCurve* c) { KORCrvLimits q; short o; c->GetGeometricRep(q, o); }},
    {"GetParam", [=](KORCurve* c) { KORCrvParam q; c->GetParam(KORMathPoint(), q, l); }},
    {"GetParam", [](KORCurve* c) { KORCrvParam q; c->GetParam(KORMathPoint(), q); }},
    {"CreateProjection", [](KORCurve* c) {
       KORPCurve* q = nullptr;
       c->CreateProjection(nullptr, q, nullptr, nullptr);
     }},
    {"IsContaining", [](KORCurve* c) { c->IsContaining(c); }},
    {"GetOwner", [](KORCurve* c) { c->GetOwner(); }},
    {"GetOriginalLimits", [](KORCurve* c) { c->GetOriginalLimits(); }},
    {"GetBox", [=](KORCurve* c) { KORMathBox b; c->GetBox(l, b); }},
    {"IsInvariant", [](KORCurve* c) { c->IsInvariant(KORMathTransformation(), nullptr); }},
    {"IsConfused", [](KORCurve* c) { c->IsConfused(KORMathTransformation(), c, nullptr); }},
  };
}

std::vector<Operation<KORSurface>> SurfaceOperations()
{
  const KORSurParam p;
  const KORSurLimits l;
  using S = KORSurface;
  return {
    {"GetBox", [=](S* s) { KORMathBox b; s->GetBox(l, b); }},
    {"EvalPoint", [=](S* s) { s->EvalPoint(p); }},
    {"EvalPoint", [=](S* s) { KORMathPoint q; s->EvalPoint(p, q); }},
    {"EvalFirstDeriv", [=](S* s) { KORMathVector a, b; s->EvalFirstDeriv(p, a, b); }},
    {"EvalSecondDeriv", [=](S* s) { KORMathVector a, b, c; s->EvalSecondDeriv(p, a, b, c); }},
    {"EvalThirdDeriv", [=](S* s) { KORMathVector a, b, c, d; s->EvalThirdDeriv(p, a, b, c, d); }},
    {"EvalNormal", [=](S* s) { KORMathDirection n; s->EvalNormal(p, n); }},
    {"EvalNormal", [=](S* s) { s->EvalNormal(p); }},
    {"Eval", [=](S* s) { s->Eval(l, 2, nullptr, nullptr, nullptr); }},
    {"EvalMultiple", [=](S* s) { KORSurEvalResult r; s->EvalMultiple(l, 2, 2, KORSurEvalCommand(), r); }},
    {"EvalLocal", [=](S* s) { KORSurEvalLocal r; s->EvalLocal(p, KORSurEvalCommand(), r); }},
    {"ExtractIsoParametricCurve", [=](S* s) { s->ExtractIsoParametricCurve(KORIsoParameterU, p, nullptr); }},
    {"IsClosedU", [](S* s) { s->IsClosedU(); }},
    {"IsClosedV", [](S* s) { s->IsClosedV(); }},
    {"GetMappingU", [](S* s) { KORMathTransformation1D t; s->GetMappingU(t); }},
    {"GetMappingV", [](S* s) { KORMathTransformation1D t; s->GetMappingV(t); }},
    {"GetOrientation", [](S* s) { s->GetOrientation(); }},
    {"SetOrientation", [](S* s) { s->SetOrientation(1); }},
    {"GetKnotVectorU", [](S* s) { s->GetKnotVectorU(); }},
    {"GetKnotVectorV", [](S* s) { s->GetKnotVectorV(); }},
    {"CreateParam", [](S* s) { s->CreateParam(0.5, 1L, 0.5, 1L); }},
    {"CreateParam", [](S* s) { s->CreateParam(0.5, 0.5); }},
    {"CreateParam", [](S* s) { KORSurParam q; s->CreateParam(0.5, 1L, 0.5, 1L, q); }},
    {"CreateParam", [](S* s) { KORSurParam q; s->CreateParam(0.5, 0.5, q); }},
    {"GetParamReference", [](S* s) { s->GetParamReference(); }},
    {"GetStartLimit", [](S* s) { s->GetStartLimit(); }},
    {"GetStartLimit", [](S* s) { KORSurParam q; s->GetStartLimit(q); }},
    {"GetEndLimit", [](S* s) { s->GetEndLimit(); }},
    {"GetEndLimit", [](S* s) { KORSurParam q; s->GetEndLimit(q); }},
    {"GetLimits", [](S* s) { s->GetLimits(); }},
    {"GetLimits", [](S* s) { KORSurLimits q; s->GetLimits(q); }},
    {"GetMaxLimits", [](S* s) { s->GetMaxLimits(); }},
    {"GetMaxLimits", [](S* s) { KORSurLimits q; s->GetMaxLimits(q); }},
    {"GetInternalMaxLimits", [](S* s) { s->GetInternalMaxLimits(1, 1); }},
    {"GetInternalMaxLimits", [](S* s) { KORSurLimits q; s->GetInternalMaxLimits(1, 1, q); }},
    {"GetInternalLimits", [](S* s) { s->GetInternalLimits(1, 1); }},
    {"GetInternalLimits", [](S* s) { KORSurLimits q; s->GetInternalLimits(1, 1, q); }},
    {"SetLimits", [=](S* s) { s->SetLimits(l); }},
    {"GetNumberOfComponent", [](S* s) { s->GetNumberOfComponent(); }},
    {"GetNumberOfComponent", [](S* s) { long u, v; s->GetNumberOfComponent(u, v); }},
    {"Lock", [](S* s) { s->Lock(); }},
    {"Unlock", [](S* s) { s->Unlock(); }},
    {"OpenEquation", [](S* s) { s->OpenEquation(); }},
    {"CloseEquation", [](S* s) { s->CloseEquation(); }},
    {"GetEquation", [](S* s) { const KORMathFunctionXY *x, *y, *z; s->GetEquation(1, 1, x, y, z); }},
    {"GetGlobalEquation", [](S* s) { const KORMathFunctionXY *x, *y, *z; s->GetGlobalEquation(x, y, z); }},
    {"GetImplicitEquation", [](S* s) { s->GetImplicitEquation(); }},
    {"HasImplicitEquation", [](S* s) { s->HasImplicitEquation(); }},
    {"GetMathCurve", [=](S* s) { s->GetMathCurve(KORIsoParameterU, p); }},
    {"HasMathCurve", [=](S* s) { s->HasMathCurve(KORIsoParameterU, p); }},
    {"GetInternalBoundingBox", [](S* s) { s->GetInternalBoundingBox(1, 1); }},
    {"GetInternalBoundingBox", [](S* s) { KORMathBox b; s->GetInternalBoundingBox(1, 1, b); }},
    {"GetInternalMaxBoundingBox", [](S* s) { s->GetInternalMaxBoundingBox(1, 1); }},
    {"GetInternalMaxBoundingBox", [](S* s) { KORMathBox b; s->GetInternalMaxBoundingBox(1, 1, b); }},
    {"GetDirBox", [](S* s) { KORMathDirBox b; s->GetDirBox(b); }},
    {"GetInternalDirBox", [](S* s) { KORMathDirBox b; s->GetInternalDirBox(1, 1, b); }},
    {"GetParam", [=](S* s) { KORSurParam q; s->GetParam(KORMathPoint(), q, l); }},
    {"GetParam", [](S* s) { KORSurParam q; s->GetParam(KORMathPoint(), q); }},
    {"GetParamOnIsopar", [=](S* s) { double t; s->GetParamOnIsopar(KORMathPoint(), KORIsoParameterU, p, p, t); }},
    {"Compare", [=](S* s) { s->Compare(p, p); }},
    {"IsLinear", [](S* s) { s->IsLinear(); }},
    {"IsCircular", [](S* s) { s->IsCircular(); }},
    {"GetGeometricRep", [](S* s) { s->GetGeometricRep(); }},
    {"CreateOffset", [=](S* s) { KORMathTransformation2D* t = nullptr; s->CreateOffset(nullptr, 1.0, l, t); }},
    {"IsConfused", [](S* s) { s->IsConfused(KORMathTransformation(), s, nullptr); }},
    {"IsInvariant", [](S* s) { s->IsInvariant(KORMathTransformation(), nullptr); }},
  };
}

template <class Itf>
void ExpectAllUnavailable(Itf* iGeometry, const std::vector<Operation<Itf>>& iOperations, const char* iClass)
{
  for (const auto& [name, call] : iOperations)
    BaseImplExpectUnavailable(BaseImplCatchInternal([&, &call = call] { call(iGeometry); }), iClass, name);
}
} // namespace

// Through the generated adapters: every curve and surface operation raises with its own name, the
// modeler-object and geometry operations with the name of the geometry base.
TEST(BaseImplementation, EveryDefaultOperationRaisesUnavailableMethod)
{
  KORCurve* curve = BaseImplInterfaceOf<KORCurve>(new KORCurveImpl);
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(CurveOperations().size(), 51u);
  ExpectAllUnavailable(curve, CurveOperations(), "KORCurveImpl");
  ExpectAllUnavailable(curve, RaisingGeometryOperations<KORCurve>(), "KORGeometryImpl");
  curve->Release();

  KORSurface* surface = BaseImplInterfaceOf<KORSurface>(new KORSurfaceImpl);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(SurfaceOperations().size(), 66u);
  ExpectAllUnavailable(surface, SurfaceOperations(), "KORSurfaceImpl");
  ExpectAllUnavailable(surface, RaisingGeometryOperations<KORSurface>(), "KORGeometryImpl");
  surface->Release();
}

TEST(BaseImplementation, QuietAnswersKeepNothing)
{
  KORCurve* curve = BaseImplInterfaceOf<KORCurve>(new KORCurveImpl);
  static const KORTOVAttrId id("TestAttribute", "TestDomain", nullptr, 1);
  // Never dereferenced: the defaults keep no attribute.
  KORTOVAttribute* attribute = reinterpret_cast<KORTOVAttribute*>(&Unread<unsigned char>());
  EXPECT_EQ(curve->GetAttribute(&id), nullptr);
  EXPECT_EQ(curve->PutAttribute(attribute), 1);
  EXPECT_EQ(curve->GetAttribute(&id), nullptr);
  EXPECT_EQ(curve->GetAttribute(nullptr), nullptr);
  EXPECT_EQ(curve->ReleaseAttribute(attribute), 0);
  EXPECT_EQ(curve->Check(), 0);
  curve->Completed(1, "text");
  KORTOVAttribute* next = attribute;
  curve->GetNextAttribute(nullptr, next);
  EXPECT_EQ(next, attribute);
  curve->Release();
}

TEST(BaseImplementation, TypeQueries)
{
  KORGeometryImpl geometry;
  EXPECT_STREQ(geometry.IsA(), "KORBaseUnknown");

  KORCurveImpl* curve = new KORCurveImpl;
  EXPECT_STREQ(curve->IsA(), "KORCurveImpl");
  EXPECT_STREQ(KORCurveImpl::ClassName(), "KORCurveImpl");
  EXPECT_TRUE(curve->IsAKindOf("KORCurveImpl"));
  EXPECT_EQ(KORCurveImpl::CreateItself(), nullptr);
  curve->Release();

  KORSurfaceImpl* surface = new KORSurfaceImpl;
  EXPECT_STREQ(surface->IsA(), "KORSurfaceImpl");
  EXPECT_EQ(KORSurfaceImpl::CreateItself(), nullptr);
  surface->Release();
}

// A derived class answers what it replaces; the rest keeps the defaults of its bases.
TEST(BaseImplementation, DerivedClassReplacesSomeOperations)
{
  KORLine* line = BaseImplInterfaceOf<KORLine>(new BaseImplLine(KORMathPoint(1, 2, 3), KORMathVector(0, 0, 2)));
  ASSERT_NE(line, nullptr);
  KORCrvLimits limits;
  line->GetLimits(limits);
  EXPECT_DOUBLE_EQ(limits.GetHighParam(), 1.0);
  KORMathPoint point;
  line->Eval(KORCrvParam(0.5, line->GetParamReference()), KORCrvEvalCommand(), &point, nullptr, nullptr, nullptr);
  BaseImplExpectNear(point, KORMathPoint(1, 2, 4));
  BaseImplExpectUnavailable(BaseImplCatchInternal([&] { line->GetLimits(); }), "KORCurveImpl", "GetLimits");
  BaseImplExpectUnavailable(BaseImplCatchInternal([&] { line->EvalPoint(KORCrvParam()); }), "KORCurveImpl", "EvalPoint");
  BaseImplExpectUnavailable(BaseImplCatchInternal([&] { line->GetPersistentTag(); }), "KORGeometryImpl", "GetPersistentTag");
  line->Release();
  EXPECT_EQ(BaseImplLine::alive, 0);
}
