#include "Support/BaseImplTestGeometry.h"
#include "Support/StubGeoFactory.h"

#include "KOREdgeCurve.h"
#include "KOREdgeCurveIterator.h"
#include "KORMathVector2D.h"
#include "KORPCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurLimits.h"
#include "TIE_KORCurve.h"
#include "TIE_KOREdgeCurve.h"
#include "TIE_KORPCurve.h"
#include "TIE_KORPointOnEdgeCurve.h"
#include "Support/TestTypeCodes.h"

#include <memory>
#include <utility>
#include <vector>

// A test-only leaf curve: a tag and the type codes of a plain curve.
class IteratorLeafCurve : public KORCurveImpl
{
  KORDeclareClass

public:
  explicit IteratorLeafCurve(unsigned long iTag) : _tag(iTag) {}
  int IsATypeOf(unsigned int iType) const override { return iType == 1 || iType == 0x3000002; }
  unsigned long GetPersistentTag() const override { return _tag; }

private:
  unsigned long _tag;
};

// A test-only p-curve on a surface.
class IteratorPCurve : public IteratorLeafCurve
{
  KORDeclareClass

public:
  IteratorPCurve(unsigned long iTag, KORSurface* iSurface) : IteratorLeafCurve(iTag), _surface(iSurface) {}
  int IsATypeOf(unsigned int iType) const override
  {
    return IteratorLeafCurve::IsATypeOf(iType) || iType == TestPCurveType;
  }

  KORSurface* GetSurface() const { return _surface; }
  void SetSurface(KORSurface* iSurface) { _surface = iSurface; }
  KORCurve::KORSolutionDiagnostic GetParamFromUV(const KORSurParam&, KORCrvParam&) const { return {}; }
  void EvalUV(const KORCrvParam&, const KORCrvEvalCommand&, KORSurParam*, KORMathVector2D*, KORMathVector2D*,
              KORMathVector2D*) const
  {
  }
  void OpenEquationUV() const {}
  void CloseEquationUV() const {}
  void GetEquationUV(long, const KORMathFunctionX*&, const KORMathFunctionX*&) const {}
  void GetGlobalEquationUV(const KORMathFunctionX*&, const KORMathFunctionX*&) const {}
  KORCurve* Create3DCurve(KORGeoFactory*, KORSetOfCrvParams*, KORSetOfCrvParams*) const { return nullptr; }
  KORSurLimits GetBoundingBoxUV(const KORCrvLimits&) const { return {}; }
  KORSurLimits GetBoundingBoxUV() const { return {}; }
  void GetBoundingBoxUV(const KORCrvLimits&, KORSurLimits&) const {}
  void GetBoundingBoxUV(KORSurLimits&) const {}
  KORSurLimits GetInternalBoundingBoxUV(long) const { return {}; }
  void GetInternalBoundingBoxUV(long, KORSurLimits&) const {}
  void GetInternalMaxBoundingBoxUV(long, KORSurLimits&) const {}
  double GetPrecisionUV(const KORCrvLimits&) const { return 0.0; }
  unsigned char IsInvariantUV(const KORMathTransformation2D&, KORMathTransformation1D*) const { return 0; }
  KORPCurve::KORCreationDiagnostic CreateEquivalentPCurve(KORMathTransformation2D*, KORSurface*, KORPCurve*&,
                                                          KORMathTransformation1D&) const
  {
    return {};
  }
  KORCurve* GetCurve() const { return nullptr; }
  KORSurParam EvalPointUV(const KORCrvParam&) const { return {}; }
  KORMathVector2D EvalFirstDerivUV(const KORCrvParam&) const { return {}; }
  KORMathVector2D EvalSecondDerivUV(const KORCrvParam&) const { return {}; }
  KORMathVector2D EvalThirdDerivUV(const KORCrvParam&) const { return {}; }

private:
  KORSurface* _surface;
};

// A test-only edge curve: its components in order, each with its relative orientation.
class IteratorEdgeCurve : public IteratorLeafCurve
{
  KORDeclareClass

public:
  using Components = std::vector<std::pair<const KORCurve*, short>>;
  IteratorEdgeCurve(unsigned long iTag, Components iComponents) : IteratorLeafCurve(iTag), _components(std::move(iComponents))
  {
  }
  int IsATypeOf(unsigned int iType) const override { return IteratorLeafCurve::IsATypeOf(iType) || iType == 0x3400003; }

  const KORCurve* Next(const KORCurve* iPrevious) const
  {
    if (!iPrevious)
      return _components.empty() ? nullptr : _components.front().first;
    for (size_t rank = 0; rank + 1 < _components.size(); ++rank)
      if (_components[rank].first == iPrevious)
        return _components[rank + 1].first;
    return nullptr;
  }
  short GetRelativeOrientation(const KORCurve* iCurve) const
  {
    for (const auto& [curve, orientation] : _components)
      if (curve == iCurve)
        return orientation;
    return 0;
  }
  const KORPCurve* NextOnSupport(const KORCurve*, const KORSurface*) const { return nullptr; }
  const KORCurve* NextThru(const KORCurve*) const { return nullptr; }
  void GetEquivalentParam(long, const KORCurve** const, const KORCrvParam* const, KORCrvParam&) const {}
  KOREdgeCurve::KORCompareDiagnostic Compare(long, const KORCurve** const, const KORCrvParam* const, KORCrvParam&,
                                             double*) const
  {
    return {};
  }
  unsigned char CheckGeometry(KORPointOnEdgeCurve*, KORPointOnEdgeCurve*, double, KORMK_CHECKUP*) const { return 0; }
  KORCrvParam GetEquivalentPoint(const KORCrvParam&, const KORCurve*, const KORCurve*, short) const { return {}; }
  void GetEquivalentPoint(const KORCrvParam&, const KORCurve*, const KORCurve*, KORCrvParam&, short) const {}
  double GetMaxGap() const { return 0.0; }
  KORCurve* Simplify(KORSurface*, KORSurface*, KORMathFunctionX*&) const { return nullptr; }
  KORMapX* GetMapX(const KORCurve*, const KORCurve*) const { return nullptr; }
  KORMapX* GetMapX(const KORCurve*) const { return nullptr; }
  void SetMapX(const KORMapX*) {}
  KORCurve* GetRefCurve() const { return nullptr; }
  void UpdateMapX() {}
  short GetSharpness(const KORPCurve*, const KORPCurve*, short*, short*) const { return 0; }
  void SetSharpness(const KORPCurve*, const KORPCurve*, short, short) {}
  KORMathFunctionX* GetParamMap(const KORCurve*, const KORCurve*) const { return nullptr; }

private:
  Components _components;
};

// A test-only point on an edge curve: its placements, a container, and the SetParamOn received.
class IteratorPointOnEdgeCurve : public KORGeometryImpl
{
  KORDeclareClass

public:
  using Specs = std::vector<std::pair<const KORCurve*, KORCrvParam>>;
  IteratorPointOnEdgeCurve(KORGeoFactory* iFactory, Specs iSpecs) : specs(std::move(iSpecs)), _factory(iFactory) {}

  KORGeoFactory* GetContainer() const override { return _factory; }
  long GetSpecsCount() const { return static_cast<long>(specs.size()); }
  void GetSpec(long iIndex, const KORCurve*& oCurve, KORCrvParam& oParam) const
  {
    oCurve = specs[iIndex].first;
    oParam = specs[iIndex].second;
  }
  unsigned char GetParamOn(const KORCurve* iCurve, KORCrvParam& oParam) const
  {
    for (const auto& [curve, param] : specs)
      if (curve == iCurve)
      {
        oParam = param;
        return 1;
      }
    return 0;
  }
  KORCrvParam GetParamOn(const KORCurve*) const { return {}; }
  void SetParamOn(const KORCurve* iCurve, const KORCrvParam& iParam) { specs.emplace_back(iCurve, iParam); }
  void Set(long, const KORCurve** const, const KORCrvParam* const, const KOREdgeCurve*) {}
  void CheckPointOnEdgeCurve(double, KORMK_CHECKUP*) {}
  KORCrvParam GetParam() const { return {}; }
  void GetParam(KORCrvParam&) const {}
  void SetParam(const KORCrvParam&) {}
  KORCurve* GetCurve() const { return nullptr; }
  void SetCurve(KORCurve*) {}
  void GetCoord(double&, double&, double&) const {}
  double GetX() const { return 0.0; }
  double GetY() const { return 0.0; }
  double GetZ() const { return 0.0; }
  KORMathPoint GetMathPoint() const { return {}; }
  void GetMathPoint(KORMathPoint&) const {}

  Specs specs;

private:
  KORGeoFactory* _factory;
};

KORImplementClass(IteratorLeafCurve, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORCurve, IteratorLeafCurve)
KORImplementClass(IteratorPCurve, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORPCurve, IteratorPCurve)
KORImplementClass(IteratorEdgeCurve, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KOREdgeCurve, IteratorEdgeCurve)
KORImplementClass(IteratorPointOnEdgeCurve, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORPointOnEdgeCurve, IteratorPointOnEdgeCurve)

namespace
{
// A factory that makes points on edge curves from one placement.
class IteratorPoecFactory : public StubGeoFactory
{
public:
  KORPointOnEdgeCurve* CreatePointOnEdgeCurve(const KORCurve* iCurve, const KORCrvParam& iParam,
                                              const KOREdgeCurve* iEdgeCurve) override
  {
    made = new IteratorPointOnEdgeCurve(this, {{iCurve, iParam}});
    madeOn = iEdgeCurve;
    made->AddRef();
    return BaseImplInterfaceOf<KORPointOnEdgeCurve>(made);
  }
  IteratorPointOnEdgeCurve* made = nullptr;
  const KOREdgeCurve* madeOn = nullptr;
};

// Owns the test geometry of one test and releases it at the end.
class EdgeCurveIteratorTest : public ::testing::Test
{
protected:
  ~EdgeCurveIteratorTest() override
  {
    for (auto it = _owned.rbegin(); it != _owned.rend(); ++it)
      (*it)->Release();
  }

  KORCurve* Leaf(unsigned long iTag) { return Keep(BaseImplInterfaceOf<KORCurve>(new IteratorLeafCurve(iTag))); }
  KORPCurve* PCurve(unsigned long iTag, KORSurface* iSurface)
  {
    return Keep(BaseImplInterfaceOf<KORPCurve>(new IteratorPCurve(iTag, iSurface)));
  }
  KOREdgeCurve* Edge(unsigned long iTag, IteratorEdgeCurve::Components iComponents)
  {
    return Keep(BaseImplInterfaceOf<KOREdgeCurve>(new IteratorEdgeCurve(iTag, std::move(iComponents))));
  }
  KORSurface* Surface() { return Keep(BaseImplInterfaceOf<KORSurface>(new KORSurfaceImpl)); }

  // The curves of successive calls to Next, up to the first null.
  static std::vector<const KORCurve*> Walk(KOREdgeCurveIterator& ioIterator, std::vector<short>* oOrientations = nullptr)
  {
    std::vector<const KORCurve*> curves;
    short orientation = 0;
    for (int guard = 0; guard < 100; ++guard)
    {
      KORCurve* curve = ioIterator.Next(oOrientations ? &orientation : nullptr);
      if (!curve)
        break;
      curves.push_back(curve);
      if (oOrientations)
        oOrientations->push_back(orientation);
    }
    return curves;
  }

  using Curves = std::vector<const KORCurve*>;

private:
  template <class Itf>
  Itf* Keep(Itf* iInterface)
  {
    _owned.push_back(iInterface);
    return iInterface;
  }
  std::vector<KORBaseUnknown*> _owned;
};
} // namespace

// A = [c1, B, c4], B = [c2, c3].
TEST_F(EdgeCurveIteratorTest, BasicAndTreeScansInOrder)
{
  KORCurve* c1 = Leaf(1);
  KORCurve* c2 = Leaf(2);
  KORCurve* c3 = Leaf(3);
  KORCurve* c4 = Leaf(4);
  KOREdgeCurve* b = Edge(10, {{c2, 1}, {c3, 1}});
  KOREdgeCurve* a = Edge(11, {{c1, 1}, {b, 1}, {c4, 1}});

  KOREdgeCurveIterator iterator(a);
  EXPECT_EQ(iterator.GetElement(), a);
  EXPECT_EQ(Walk(iterator), (Curves{c1, c2, c3, c4}));
  EXPECT_EQ(iterator.Next(), c1) << "the basic scan starts again after its end";

  iterator.SetLeafScan(0);
  iterator.Reset();
  EXPECT_EQ(Walk(iterator), (Curves{a, c1, b, c2, c3, c4}));
  EXPECT_EQ(iterator.Next(), a) << "the full scan starts again after its end";

  KOREdgeCurveIterator leaf(b);
  leaf.Set(a);
  EXPECT_EQ(leaf.GetElement(), a);
  EXPECT_EQ(Walk(leaf), (Curves{c1, c2, c3, c4}));
}

TEST_F(EdgeCurveIteratorTest, OrientationsComposeDownTheNesting)
{
  KORCurve* c1 = Leaf(1);
  KORCurve* c2 = Leaf(2);
  KORCurve* c3 = Leaf(3);
  KORCurve* c4 = Leaf(4);
  KOREdgeCurve* b = Edge(10, {{c2, -1}, {c3, 1}});
  KOREdgeCurve* a = Edge(11, {{c1, 1}, {b, -1}, {c4, -1}});

  KOREdgeCurveIterator iterator(a);
  std::vector<short> orientations;
  EXPECT_EQ(Walk(iterator, &orientations), (Curves{c1, c2, c3, c4}));
  EXPECT_EQ(orientations, (std::vector<short>{1, 1, -1, -1}));
}

TEST_F(EdgeCurveIteratorTest, RepetitionsAndEmptyEdgeCurve)
{
  KORCurve* c1 = Leaf(1);
  KORCurve* c2 = Leaf(2);
  KOREdgeCurve* b = Edge(10, {{c1, 1}, {c2, 1}});
  KOREdgeCurve* a = Edge(11, {{c1, 1}, {b, 1}});

  KOREdgeCurveIterator iterator(a);
  EXPECT_EQ(Walk(iterator), (Curves{c1, c1, c2}));
  iterator.SetRepetitions(0);
  EXPECT_EQ(Walk(iterator), (Curves{c1, c2}));
  EXPECT_EQ(iterator.Next(), nullptr) << "the leaf scan stays at its end until Reset";
  iterator.Reset();
  EXPECT_EQ(iterator.Next(), c1);

  KOREdgeCurve* empty = Edge(12, {});
  KOREdgeCurveIterator onEmpty(empty);
  EXPECT_EQ(onEmpty.Next(), nullptr);
  short orientation = 0;
  EXPECT_EQ(onEmpty.Next(&orientation), empty) << "in the tree scan, the edge curve itself is a leaf";
  EXPECT_EQ(orientation, 1);
}

// A = [c1, p1 on S1, B], B = [p2 on S2, p3 on S1].
TEST_F(EdgeCurveIteratorTest, FiltersOnPCurvesAndSurfaces)
{
  KORSurface* s1 = Surface();
  KORSurface* s2 = Surface();
  KORSurface* s3 = Surface();
  KORCurve* c1 = Leaf(1);
  KORPCurve* p1 = PCurve(2, s1);
  KORPCurve* p2 = PCurve(3, s2);
  KORPCurve* p3 = PCurve(4, s1);
  KOREdgeCurve* b = Edge(10, {{p2, 1}, {p3, -1}});
  KOREdgeCurve* a = Edge(11, {{c1, 1}, {p1, 1}, {b, 1}});

  KOREdgeCurveIterator onSurface(a);
  onSurface.SetTargetType(TestPCurveType);
  onSurface.AppendMandatorySurface(s2);
  EXPECT_EQ(Walk(onSurface), (Curves{p2}));
  onSurface.CancelAllMandatorySurfaces();
  onSurface.AppendMandatorySurface(s3);
  onSurface.Reset();
  EXPECT_EQ(onSurface.Next(), nullptr);

  KOREdgeCurveIterator counts(a);
  counts.SetLeafScan(0);
  long pcurves = 0;
  long surfaces = 0;
  short orientation = 0;
  EXPECT_EQ(counts.Next(&orientation, &pcurves, &surfaces), a);
  EXPECT_EQ(pcurves, 3);
  EXPECT_EQ(surfaces, 2);
  counts.SetNbPCurves(2, 3);
  counts.Reset();
  EXPECT_EQ(Walk(counts), (Curves{a, b}));
  counts.SetNbPCurves(2, -1);
  counts.Reset();
  EXPECT_EQ(Walk(counts), Curves{}) << "an unset maximum lets no node pass";

  KOREdgeCurveIterator mandatory(a);
  mandatory.AppendMandatoryPCurve(p3);
  mandatory.SetLeafScan(0);
  EXPECT_EQ(Walk(mandatory), (Curves{a, b, p3}));
}

TEST_F(EdgeCurveIteratorTest, NextPCurveOnWalksTheCurrentNode)
{
  KORSurface* s1 = Surface();
  KORSurface* s2 = Surface();
  KORCurve* c1 = Leaf(1);
  KORPCurve* p1 = PCurve(2, s1);
  KORPCurve* p2 = PCurve(3, s2);
  KORPCurve* p3 = PCurve(4, s1);
  KOREdgeCurve* b = Edge(10, {{p2, 1}, {p3, -1}});
  KOREdgeCurve* a = Edge(11, {{c1, 1}, {p1, 1}, {b, 1}});

  KOREdgeCurveIterator iterator(a);
  iterator.SetLeafScan(0);
  iterator.AppendMandatorySurface(s1);
  ASSERT_EQ(iterator.Next(), a);
  short orientation = 0;
  EXPECT_EQ(iterator.NextPCurveOn(1, &orientation), p1);
  EXPECT_EQ(orientation, 1);
  EXPECT_EQ(iterator.NextPCurveOn(1, &orientation), p3);
  EXPECT_EQ(orientation, -1);
  EXPECT_EQ(iterator.NextPCurveOn(1, &orientation), nullptr);
  EXPECT_EQ(orientation, 0);
  iterator.LocalReset();
  EXPECT_EQ(iterator.NextPCurveOn(1), p1);
  iterator.LocalReset();
  EXPECT_EQ(iterator.NextPCurveOn(2), nullptr) << "no mandatory surface 2";
}

TEST_F(EdgeCurveIteratorTest, MandatoryLists)
{
  KOREdgeCurve* a = Edge(11, {});
  KOREdgeCurveIterator iterator(a);
  KORSurface* s = Surface();
  KORPCurve* p = PCurve(2, s);
  KORPCurve* q = PCurve(3, s);
  EXPECT_EQ(iterator.AppendMandatoryPCurve(p), 1);
  EXPECT_EQ(iterator.AppendMandatoryPCurve(q), 2);
  EXPECT_EQ(iterator.AppendMandatoryPCurve(p), 0);
  EXPECT_EQ(iterator.GetPCurve(0), nullptr);
  EXPECT_EQ(iterator.GetPCurve(3), nullptr);
  EXPECT_EQ(iterator.RemoveMandatoryPCurve(p), 1);
  EXPECT_EQ(iterator.RemoveMandatoryPCurve(p), 0);
  EXPECT_EQ(iterator.GetPCurve(1), q);
  EXPECT_EQ(iterator.GetPCurveNumber(p), 0);

  std::vector<KORSurface*> surfaces;
  for (int rank = 0; rank < 30; ++rank)
  {
    surfaces.push_back(Surface());
    EXPECT_EQ(iterator.AppendMandatorySurface(surfaces.back()), rank + 1);
  }
  EXPECT_EQ(iterator.RemoveMandatorySurface(surfaces[4]), 1);
  surfaces.erase(surfaces.begin() + 4);
  for (short rank = 1; rank <= 29; ++rank)
  {
    EXPECT_EQ(iterator.GetSurface(rank), surfaces[rank - 1]);
    EXPECT_EQ(iterator.GetSurfaceNumber(surfaces[rank - 1]), rank);
  }
  EXPECT_EQ(iterator.GetSurface(30), nullptr);
}

// Nesting deeper than the inline stack and more nodes than the inline table.
TEST_F(EdgeCurveIteratorTest, DeepAndWideNesting)
{
  Curves leaves;
  for (unsigned long tag = 1; tag <= 3; ++tag)
    leaves.push_back(Leaf(tag));
  KOREdgeCurve* inner = Edge(100, {{leaves[0], 1}, {leaves[1], -1}});
  for (unsigned long depth = 1; depth <= 9; ++depth)
    inner = Edge(100 + depth, {{inner, -1}});
  IteratorEdgeCurve::Components top = {{inner, 1}, {leaves[2], 1}};
  Curves expected = {leaves[0], leaves[1], leaves[2]};
  for (unsigned long tag = 20; tag < 35; ++tag)
  {
    top.emplace_back(Leaf(tag), 1);
    expected.push_back(top.back().first);
  }
  KOREdgeCurve* a = Edge(200, top);

  KOREdgeCurveIterator basic(a);
  EXPECT_EQ(Walk(basic), expected);
  std::vector<short> orientations;
  KOREdgeCurveIterator tree(a);
  EXPECT_EQ(Walk(tree, &orientations), expected);
  ASSERT_GE(orientations.size(), 2u);
  EXPECT_EQ(orientations[0], -1) << "nine reversals";
  EXPECT_EQ(orientations[1], 1);

  KOREdgeCurveIterator copy(tree);
  EXPECT_EQ(Walk(copy, &orientations), expected) << "the tree scan of a copy starts at the first node";
  KOREdgeCurveIterator started(a);
  started.Next();
  started.Next();
  KOREdgeCurveIterator resumed(started);
  EXPECT_EQ(resumed.Next(), expected[2]) << "the basic scan of a copy goes on after the first-level component";
  KOREdgeCurveIterator assigned(inner);
  assigned = basic;
  EXPECT_EQ(Walk(assigned), expected);
}

TEST_F(EdgeCurveIteratorTest, SimplifiedPointKeepsThePlacementsOfTheNode)
{
  KORCurve* c1 = Leaf(1);
  KORCurve* c2 = Leaf(2);
  KORCurve* c3 = Leaf(3);
  KOREdgeCurve* b = Edge(10, {{c2, 1}, {c3, 1}});
  KOREdgeCurve* a = Edge(11, {{c1, 1}, {b, 1}});
  KOREdgeCurveIterator iterator(a);
  iterator.SetLeafScan(0);

  IteratorPoecFactory factory;
  const KORCrvParam onB(1, 0.5, KORCrvParam());
  const KORCrvParam onC1(1, 0.1, KORCrvParam());
  const KORCrvParam onC2(2, 0.2, KORCrvParam());
  KORPointOnEdgeCurve* point =
    BaseImplInterfaceOf<KORPointOnEdgeCurve>(new IteratorPointOnEdgeCurve(&factory, {{c1, onC1}, {b, onB}, {c2, onC2}}));

  KORPointOnEdgeCurve* result = nullptr;
  iterator.MakeSimplifiedPoec(point, result, b);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(factory.madeOn, b);
  const IteratorPointOnEdgeCurve::Specs& specs = factory.made->specs;
  ASSERT_EQ(specs.size(), 3u);
  EXPECT_EQ(specs[0].first, b);
  EXPECT_EQ(specs[0].second.GetLocalParam(), 0.5);
  EXPECT_EQ(specs[1].first, b);
  EXPECT_EQ(specs[2].first, c2);
  EXPECT_EQ(specs[2].second.GetArcNumber(), 2);
  result->Release();
  factory.made->Release();

  // No current node yet, and a leaf node: nothing is made.
  iterator.MakeSimplifiedPoec(point, result, nullptr);
  EXPECT_EQ(result, nullptr);
  iterator.MakeSimplifiedPoec(point, result, static_cast<KOREdgeCurve*>(nullptr));
  EXPECT_EQ(result, nullptr);

  // A point without a container cannot make one.
  KORPointOnEdgeCurve* orphan = BaseImplInterfaceOf<KORPointOnEdgeCurve>(new IteratorPointOnEdgeCurve(nullptr, {}));
  const BaseImplRaised raised = BaseImplCatchInternal([&] { iterator.MakeSimplifiedPoec(orphan, result, b); });
  EXPECT_TRUE(raised.raised);
  EXPECT_EQ(raised.id, 0x20002u);
  EXPECT_EQ(raised.text, "KOREdgeCurveIterator");
  EXPECT_EQ(raised.file, "GeometricObjects\\GeometricImpl.m\\src\\KOREdgeCurveIterator");
  orphan->Release();
  point->Release();
}
