#include "KORCSGSweep.h"

#include "Primitives/KORCSGSweepFixture.h"

// The plane across the centre curve: its origin where the curve meets the reference plane (or the
// curve's start when it does not), its first direction turned onto the curve's tangent there, its
// normal kept.
TEST(CSGSweep, ReferencePlaneTurnsOntoTheCentreCurveTangent)
{
  const KORMathPoint away = KORSweepS0 + 3.0 * KORSweepA - 2.0 * KORSweepB;
  struct Case
  {
    const char* name;
    KORMathPoint from, to, origin;
    KORMathVector first;
  } cases[] = {
    {"starts on the origin", KORSweepS0, KORSweepS0 + 8.0 * KORSweepT, KORSweepS0, KORSweepT},
    {"ends on the origin", KORSweepS0 - 8.0 * KORSweepT, KORSweepS0, KORSweepS0, KORSweepT},
    {"misses the origin", away, away + 5.0 * KORSweepT, away, KORSweepT},
    {"along the first direction", KORSweepS0, KORSweepS0 + 4.0 * KORSweepA, KORSweepS0, KORSweepA},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORSweepScene scene;
    const int line = scene.Line(c.from, c.to);
    KORCSGSweep* node = scene.Node(scene.Sweep({scene.Circle(0, 0, 1)}, {line}));
    const KORMathPlane plane = node->GetReferencePlane();
    EXPECT_LT((plane.GetOrigin() - c.origin).Norm(), 1e-9);
    EXPECT_LT((KORMathVector(plane.GetFirstDirection()) - c.first).Norm(), 1e-9);
    EXPECT_LT((KORMathVector(plane.GetNormal()) - KORSweepN).Norm(), 1e-9);
  }
}

// A circle drawn in the legacy axis system lands on the plane across the centre curve's start (its
// normal the start tangent), the axis system mapped onto (N x T, N, T) at the start; the centre curve
// is a sketch of its line; polarity 1 makes a rib, any other a slot; the positioning moves and scales
// everything.
TEST(CSGSweep, RibAndSlotHoldTheProfileCircleAcrossTheCentreCurve)
{
  const double a = 1.5, b = -0.75, radius = 0.6;
  const KORMathVector across = KORSweepN ^ KORSweepT;
  struct Case
  {
    const char* name;
    KOROlvModelBuilder::Transformation positioning;
    double scale;
    int polarity;
    const char* type;
  } cases[] = {
    {"rib", KOROlvModelBuilder::Identity(), 1.0, 1, "Rib"},
    {"slot, moved and scaled", KOROlvModelBuilder::Similitude({1, -2, 0.5}, 0.7, 2.0, {3, -4, 11}), 2.0, -1, "Slot"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORSweepScene scene;
    const int line = scene.Line(KORSweepS0, KORSweepS0 + 8.0 * KORSweepT);
    const int sweep = scene.Sweep({scene.Circle(a, b, radius)}, {line});
    scene.builder.Position(sweep, c.positioning);
    KORCSGSweep* node = scene.Node(sweep);
    ASSERT_EQ(1, node->Migre(c.polarity));
    const std::vector<KORISpecObject*> made = scene.Features(c.type);
    ASSERT_EQ(1u, made.size());
    EXPECT_EQ(1, node->GetNbProfile());
    EXPECT_EQ(1, node->GetNbCenter());

    const KORMathTransformation move(c.positioning.data());
    const KORMathPoint centre = move * (KORSweepS0 + a * across + b * KORSweepN);
    KORMathVector normal = move * KORSweepT;
    normal.Normalize();
    const auto* profile = dynamic_cast<KORMmSketch*>(KORMmPartContainer::GetFeatureArgument(made[0], 1));
    ASSERT_NE(nullptr, profile);
    ASSERT_EQ(1, profile->GetElementCount());
    EXPECT_LT((KORSweepSketchNormal(*profile) ^ normal).Norm(), 1e-9);
    KORISpecObject* circle = profile->GetElement(1);
    ASSERT_EQ(6, KORMmPartContainer::GetArgumentCount(circle));
    for (int i = 1; i <= 5; i += 2)
    {
      const KORMathPoint point = KORSweepSketchPoint(*profile, KORMmPartContainer::GetDoubleArgument(circle, i),
                                                     KORMmPartContainer::GetDoubleArgument(circle, i + 1));
      EXPECT_NEAR(c.scale * radius, (point - centre).Norm(), 1e-9) << "point " << i / 2;
      EXPECT_NEAR(0.0, (point - centre) * normal, 1e-9) << "point " << i / 2;
    }
    const auto* spine = dynamic_cast<KORMmSketch*>(KORMmPartContainer::GetFeatureArgument(made[0], 2));
    ASSERT_NE(nullptr, spine);
    ASSERT_EQ(1, spine->GetElementCount());
    KORMathVector spineNormal = move * KORSweepN;
    spineNormal.Normalize();
    EXPECT_LT((KORSweepSketchNormal(*spine) ^ spineNormal).Norm(), 1e-9);
  }
}

// Lateral face numsur = (centre segment - 1) x profile curves + contour: with a profile of three
// curves and a centre curve of three segments, face 7 is contour 1 along segment 3; caps by their
// number; a face past the curves names nothing.
TEST(CSGSweep, FaceLabelsNameTheProfileCurveAndCentreSegment)
{
  KORSweepScene scene;
  std::vector<int> triangle;
  const KORMathPoint p[3] = {KORSweepOl, KORSweepOl + 2.0 * KORSweepD1, KORSweepOl + 2.0 * KORSweepD2};
  for (int i = 0; i < 3; ++i)
    triangle.push_back(scene.Line(p[i], p[(i + 1) % 3]));
  const KORMathPoint q1 = KORSweepS0 + 4.0 * KORSweepT, q2 = q1 + 3.0 * KORSweepA, q3 = q2 + 5.0 * KORSweepT;
  const std::vector<int> centre{scene.Line(KORSweepS0, q1), scene.Line(q1, q2), scene.Line(q2, q3)};
  KORCSGSweep* node = scene.Node(scene.Sweep(triangle, centre));
  ASSERT_EQ(1, node->Migre(1));
  ASSERT_EQ(3, node->GetNbProfile());
  ASSERT_EQ(3, node->GetNbCenter());
  KORISpecObject* rib = scene.Features("Rib").at(0);
  const auto* profile = dynamic_cast<KORMmSketch*>(KORMmPartContainer::GetFeatureArgument(rib, 1));
  const auto* spine = dynamic_cast<KORMmSketch*>(KORMmPartContainer::GetFeatureArgument(rib, 2));
  ASSERT_TRUE(profile && spine);
  auto label = [&](int iProfileCurve, int iSegment, const char* iKey) {
    KORUnicodeString profileLabel, centreLabel, face;
    if (iProfileCurve)
      KORBuildSketchEtiquette(profile->GetElement(iProfileCurve), "", profileLabel);
    if (iSegment)
      KORBuildSketchEtiquette(spine->GetElement(iSegment), "", centreLabel);
    KORBuildSweepEtiquette(rib, KORMfSyntaxeFsur(rib, iKey), profileLabel, centreLabel, face);
    return std::string(face.ConvertToChar());
  };
  struct Case
  {
    int itysur, numsur;
    std::string expected;
  } cases[] = {
    {5, 1, label(1, 1, MfKeyExtrudedFrom)}, {5, 3, label(3, 1, MfKeyExtrudedFrom)},
    {5, 7, label(1, 3, MfKeyExtrudedFrom)}, {5, 5, label(2, 2, MfKeyExtrudedFrom)},
    {21, 2, label(0, 0, MfKeyTop)},         {10, 1, label(0, 0, MfKeyBottom)},
    {5, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, std::string(node->BuildEtiquette(c.itysur, c.numsur).ConvertToChar()))
      << c.itysur << "/" << c.numsur;
  EXPECT_FALSE(cases[2].expected.empty());
  EXPECT_NE(cases[0].expected, cases[2].expected);
}

// The decision: a spine or a profile without a domain is carried as a datum; a tangency break of the
// centre curve too; a 3D centre curve is rebuilt; the primitive creation follows it.
TEST(CSGSweep, SpecDecidesBetweenRibAndDatum)
{
  const KORMathPoint q1 = KORSweepS0 + 4.0 * KORSweepT;
  const KORMathVector bent = std::cos(0.02) * KORSweepT + std::sin(0.02) * (KORSweepN ^ KORSweepT);
  struct Case
  {
    const char* name;
    bool broken;
    int planar, spine, domains;
    int expected;
  } cases[] = {
    {"plain", false, 1, 0, 1, 1},        {"spine", false, 1, 1, 1, 0}, {"no domain", false, 1, 0, 0, 0},
    {"3D centre", false, 0, 0, 1, 1},    {"tangency break", true, 1, 0, 1, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORSweepScene scene;
    const std::vector<int> centre{scene.Line(KORSweepS0, q1),
                                  scene.Line(q1, q1 + 3.0 * (c.broken ? bent : KORSweepT))};
    const int sweep = scene.Sweep({scene.Circle(0, 0, 1)}, centre, c.planar, c.spine, c.domains);
    KORCSGSolid& solid = scene.Solid({sweep});
    EXPECT_EQ(c.expected, KORCSGSweepSpec(&solid, sweep));
    KORCSGExpression* node = KORCSGPrimitive::CreatePrimitive(sweep, &solid);
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(c.expected == 1, node->IsAKindOf("KORCSGSweep") != 0);
    EXPECT_EQ(c.expected == 0, node->IsAKindOf("KORCSGGenericDatum") != 0);
    node->Release();
  }
}

// With MIGRE_SWEEP3D_RESULT set (read once per process) only sweeps planar in profile and centre are
// rebuilt.
TEST(CSGSweep, SwitchRefusesThreeDimensionalSweeps)
{
  const KORTestEnvironment environment{{"MIGRE_SWEEP3D_RESULT", "1"}};
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([] {
    for (int planar : {1, 0})
    {
      KORSweepScene scene;
      const int line = scene.Line(KORSweepS0, KORSweepS0 + 4.0 * KORSweepT);
      const int sweep = scene.Sweep({scene.Circle(0, 0, 1)}, {line}, planar);
      EXPECT_EQ(planar, KORCSGSweepSpec(&scene.Solid({sweep}), sweep));
    }
    KORSweepScene scene;
    const KORMathPoint q1 = KORSweepS0 + 4.0 * KORSweepT;
    const int pipe = scene.Pipe({scene.Line(KORSweepS0, q1), scene.OffPlaneCubic(q1, KORSweepT)}, 0.5);
    EXPECT_EQ(0, KORCSGPipeSpec(&scene.Solid({pipe}), pipe));
  });
}

// Check: KO with "NotSmartSolid" only for a legacy-format solid that is not smart.
TEST(CSGSweep, CheckRefusesOnlyNotSmartLegacySolids)
{
  struct Case
  {
    int olv, smart, expected;
  } cases[] = {{1, 0, 2}, {0, 0, 0}, {1, 1, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.olv) + "/" + std::to_string(c.smart));
    KORSweepScene scene;
    const int line = scene.Line(KORSweepS0, KORSweepS0 + 4.0 * KORSweepT);
    const int sweep = scene.Sweep({scene.Circle(0, 0, 1)}, {line});
    scene.jsol = scene.builder.Solid({sweep}, {});
    if (c.smart)
      scene.builder.MakeSmart(scene.jsol, {});
    scene.solid = new KORCSGSolid(KOROlvModel::Instance().GetBoundObject(scene.jsol));
    scene.solid->SetIsAOlv(c.olv);
    KORCSGSweep* node = scene.Node(sweep);
    EXPECT_EQ(c.expected, node->Check(0));
    int status = -1, second = 0;
    node->GetStatus(status, second);
    EXPECT_EQ(c.expected, status);
  }
}

// Every prefix of the legacy blocks read, counts flipped negative: "Impossible" when read, a failed
// node when migrated, the legacy model unchanged.
TEST(CSGSweep, TruncatedOrHostileBlocksAreRefusedWithNothingChanged)
{
  struct Block
  {
    int element; // 0 the sweep, 1 the reference plane, 2 the axis system
    int kind;
    bool readAtInit;
  } blocks[] = {{0, KOROlvBlock::SweepFrames, true},      {0, KOROlvBlock::SweepProfile, true},
                {0, KOROlvBlock::SweepProfile + 1, true}, {0, KOROlvBlock::SweepProfile + 2, true},
                {1, 2, false},                            {2, 2, false}};
  for (const Block& block : blocks)
  {
    size_t full = 0;
    {
      KORSweepScene scene;
      const int sweep = scene.Sweep({scene.Circle(0, 0, 1)}, {scene.Line(KORSweepS0, KORSweepS0 + KORSweepT)});
      const int element = block.element == 0 ? sweep : block.element == 1 ? scene.plane : scene.axis;
      full = scene.builder.Element(element).blocks[block.kind].size();
    }
    for (size_t prefix = 0; prefix <= full + 1; ++prefix)
    {
      SCOPED_TRACE("element " + std::to_string(block.element) + " block " + std::to_string(block.kind) +
                   " prefix " + std::to_string(prefix));
      KORSweepScene scene;
      const int sweep = scene.Sweep({scene.Circle(0, 0, 1)}, {scene.Line(KORSweepS0, KORSweepS0 + KORSweepT)});
      const int element = block.element == 0 ? sweep : block.element == 1 ? scene.plane : scene.axis;
      std::vector<double>& values = scene.builder.Element(element).blocks[block.kind];
      const bool whole = prefix == full;
      if (prefix < full)
        values.resize(prefix);
      else if (prefix > full && block.element == 0 && values.size() > 1)
        values[1] = -values[1] - 7.0; // a count or element flipped negative
      else if (prefix > full)
        continue;
      scene.Solid({sweep});
      const auto before = scene.Snapshot();
      auto* node = new KORCSGSweep(sweep, scene.solid);
      scene.solid->AdoptNode(node);
      bool initialised = true;
      try
      {
        node->InitInternalValues();
      }
      catch (const KORCSGError&)
      {
        initialised = false;
      }
      if (!initialised)
      {
        EXPECT_TRUE(block.readAtInit && !whole);
        EXPECT_EQ(0, node->GetNbSweepCenter());
        EXPECT_EQ(0, node->GetNbSweepContour());
      }
      else
        EXPECT_EQ(whole || (block.kind == KOROlvBlock::SweepProfile + 2 && prefix > full) ? 1 : 0, node->Migre(1));
      EXPECT_EQ(before, scene.Snapshot());
    }
  }
}

// The face records of a B-rep: a match by primitive and key; a table cut short, a record of no
// length or a count past the records are refused, however large the count.
TEST(CSGSweep, FaceRecordSearchStaysInsideTheTable)
{
  KORSweepScene scene;
  const int line = scene.Line(KORSweepS0, KORSweepS0 + KORSweepT);
  KORCSGSweep& node = *scene.Node(scene.Sweep({scene.Circle(0, 0, 1)}, {line}));
  auto brep = [&](int iFirst, const std::vector<std::array<int16_t, 3>>& iRecords, double iCount, size_t iCut) {
    std::vector<unsigned char> bytes(40 + 24 * static_cast<size_t>(iFirst), 0);
    for (const auto& record : iRecords) // length in 4 words, primitive, key
    {
      const size_t at = bytes.size();
      KOROlvModelBuilder::PutBytes(bytes, at, record[0]);
      KOROlvModelBuilder::PutBytes(bytes, at + 8, record[1]);
      KOROlvModelBuilder::PutBytes(bytes, at + 10, record[2]);
      bytes.resize(at + 8 * static_cast<size_t>(std::max<int16_t>(record[0], 2)), 0);
    }
    if (iCut < bytes.size())
      bytes.resize(iCut);
    const int element = scene.builder.Holder(254, 2, {});
    scene.builder.SetBytes(element, 2, bytes);
    scene.builder.Element(element).blocks[KOROlvBlock::FaceRecords] = {double(iFirst), iCount};
    return element;
  };
  const std::vector<std::array<int16_t, 3>> records{{3, 4, 11}, {2, 5, 12}, {4, 5, 13}};
  const size_t full = 40 + 24 * 2 + 8 * 9;
  EXPECT_EQ(1, node.IsNumsurIncluded(brep(2, records, 3, full), 5, 13));
  EXPECT_EQ(1, node.IsNumsurIncluded(brep(2, records, 3, full), 4, 11));
  EXPECT_EQ(0, node.IsNumsurIncluded(brep(2, records, 3, full), 5, 11));
  EXPECT_EQ(0, node.IsNumsurIncluded(brep(2, records, 2, full), 5, 13));
  // The last record's words 0 to 5 end at byte 140: any shorter table cannot be searched through.
  for (size_t cut = 0; cut < full; cut += 8)
  {
    SCOPED_TRACE("cut at byte " + std::to_string(cut));
    const int element = brep(2, records, 3, cut);
    if (cut >= 144)
      EXPECT_EQ(1, node.IsNumsurIncluded(element, 5, 13));
    else
      KORCSGExpectImpossible([&] { node.IsNumsurIncluded(element, 5, 13); });
  }
  for (double count : {4.0, 2e9, -1.0})
    KORCSGExpectImpossible([&] { node.IsNumsurIncluded(brep(2, records, count, full), 5, 99); });
  for (double count : {3.0, 2e9})
    KORCSGExpectImpossible([&] { node.IsNumsurIncluded(brep(0, {{0, 5, 12}}, count, 200), 5, 99); });
}


namespace
{
// A legacy curve of a late type kept for these tests (subtype 9) that converts itself into the straight
// wire edge between its ends, as the legacy conversion of a curve gives one edge per curve; like the
// paste converters, it answers the part's main tool when it makes nothing.
class KORSweepCurveConversion : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORSweepCurveConversion(KORBaseUnknown* iObject) : KORExtensionAdapter(iObject) {}
  static KORExtensionAdapter* Make(KORBaseUnknown* iObject) { return new KORSweepCurveConversion(iObject); }
  KORListValKORBaseUnknown_var ConvertEntity(const KORListPtrKORFormat*, const KORIContainer* iContainer)
  {
    KORBaseUnknown* target = const_cast<KORIContainer*>(iContainer);
    KORListValKORBaseUnknown_var made;
    double ends[12];
    int code = 0;
    tmends(GetKORVAJele(this), ends, code);
    KORIQEFLine* line = nullptr;
    if (code == 0)
    {
      const KORIQEFFactory_var shapes(target);
      KORIQEFPoint* start = shapes->AddNewPointCoord(ends[0], ends[1], ends[2]);
      KORIQEFPoint* end = shapes->AddNewPointCoord(ends[3], ends[4], ends[5]);
      line = shapes->AddNewLinePtPt(KORISpecObject_var(start), KORISpecObject_var(end));
      for (KORBaseUnknown* held : {static_cast<KORBaseUnknown*>(start), static_cast<KORBaseUnknown*>(end)})
        if (held)
          held->Release();
    }
    if (line)
    {
      made.Append(KORBaseUnknown_var(line));
      line->Release();
    }
    else
      made.Append(KORBaseUnknown_var(KORIPrtContainer_var(target)->GetMainTool()));
    return made;
  }
};
} // namespace

KORImplementClass(KORSweepCurveConversion, CodeExtension, KORExtensionAdapter, FromSolidOlvtoPartTests)
KORImplementTIE(KORIConvertEntity, KORSweepCurveConversion)

namespace
{
const int KORSweepCurveConversionRegistration = [] {
  for (const char* lateType : {"KOR_2_9", "KOR_3_9"})
    KORDictionary::Instance().AddLateTypeExtension(lateType, KORIConvertEntity::MetaObject(),
                                                   &KORSweepCurveConversion::Make);
  return 0;
}();

// A centre curve leaving the reference plane: a line, a cubic bending out of the plane, a line on along
// the cubic's end tangent, converted by the conversion above.
struct KORSweep3DScene : KORSweepScene
{
  std::vector<int> centre;
  std::vector<std::pair<KORMathPoint, KORMathPoint>> ends;

  KORSweep3DScene(int iSegments)
  {
    const KORMathPoint q1 = KORSweepS0 + 4.0 * KORSweepT;
    const KORMathPoint q2 = q1 + 2.0 * KORSweepT + 3.0 * KORSweepN;
    const KORMathPoint q3 = q2 + 2.5 * (2.0 * KORSweepN - KORSweepA); // on along the cubic's end tangent
    centre = {Line(KORSweepS0, q1), OffPlaneCubic(q1, KORSweepT), Line(q2, q3)};
    ends = {{KORSweepS0, q1}, {q1, q2}, {q2, q3}};
    centre.resize(static_cast<size_t>(iSegments));
    ends.resize(static_cast<size_t>(iSegments));
    for (int element : centre)
      builder.Element(element).subtype = 9;
  }
  KORCSGSolid& Solid3D(int iPrimitive)
  {
    KORCSGSolid& made = Solid({iPrimitive});
    made.SetWF3DFactory(KORIQEFFactory_var(static_cast<KORBaseUnknown*>(container)));
    return made;
  }
};

KORMathPoint KORSweepPointOf(KORISpecObject* iPoint)
{
  return KORMathPoint(KORMmPartContainer::GetDoubleArgument(iPoint, 1), KORMmPartContainer::GetDoubleArgument(iPoint, 2),
                      KORMmPartContainer::GetDoubleArgument(iPoint, 3));
}

// The edges of a centre wire, each as its two ends: a join's curves in order, or the one curve.
std::vector<std::pair<KORMathPoint, KORMathPoint>> KORSweepWireEdges(KORISpecObject* iWire)
{
  std::vector<KORISpecObject*> lines;
  if (iWire->GetType() == KORUnicodeString("Join"))
    for (int i = 2; i <= KORMmPartContainer::GetIntegerArgument(iWire, 1) + 1; ++i)
      lines.push_back(KORMmPartContainer::GetFeatureArgument(iWire, i));
  else
    lines.push_back(iWire);
  std::vector<std::pair<KORMathPoint, KORMathPoint>> edges;
  for (KORISpecObject* line : lines)
    edges.emplace_back(KORSweepPointOf(KORMmPartContainer::GetFeatureArgument(line, 1)),
                       KORSweepPointOf(KORMmPartContainer::GetFeatureArgument(line, 2)));
  return edges;
}
} // namespace

// A centre curve out of one plane becomes a wire of the converted legacy curves, joined when there are
// several; its edges count the centre segments, and lateral faces along them are named by the edge.
TEST(CSGSweep, ThreeDimensionalCentreCurveIsTheJoinedWireOfItsCurves)
{
  for (int segments : {1, 3})
  {
    SCOPED_TRACE(std::to_string(segments) + " segments");
    KORSweep3DScene scene(segments);
    const int sweep = scene.Sweep({scene.Circle(0, 0, 1)}, scene.centre, 0);
    KORCSGSolid& solid = scene.Solid3D(sweep);
    ASSERT_EQ(1, KORCSGSweepSpec(&solid, sweep));
    auto* node = new KORCSGSweep(sweep, &solid);
    solid.AdoptNode(node);
    node->InitInternalValues();
    ASSERT_EQ(1, node->Migre(1));
    EXPECT_EQ(segments, node->GetNbCenter());
    KORISpecObject* rib = scene.Features("Rib").at(0);
    KORISpecObject* wire = KORMmPartContainer::GetFeatureArgument(rib, 2);
    ASSERT_NE(nullptr, wire);
    EXPECT_EQ(segments > 1 ? 1u : 0u, scene.Features("Join").size());
    const auto edges = KORSweepWireEdges(wire);
    ASSERT_EQ(scene.ends.size(), edges.size());
    for (size_t i = 0; i < edges.size(); ++i)
    {
      EXPECT_LT((edges[i].first - scene.ends[i].first).Norm(), 1e-9) << "edge " << i;
      EXPECT_LT((edges[i].second - scene.ends[i].second).Norm(), 1e-9) << "edge " << i;
    }
    // numsur = (segment - 1) x 1 profile curve + 1: the face along segment k is named by edge k.
    const auto* profile = dynamic_cast<KORMmSketch*>(KORMmPartContainer::GetFeatureArgument(rib, 1));
    ASSERT_NE(nullptr, profile);
    KORUnicodeString circleLabel;
    KORBuildSketchEtiquette(profile->GetElement(1), "", circleLabel);
    for (int numsur = 1; numsur <= segments + 1; ++numsur)
    {
      KORUnicodeString expected;
      if (numsur <= segments)
        KORBuildSweepEtiquette(rib, KORMfSyntaxeFsur(rib, MfKeyExtrudedFrom), circleLabel,
                               KORUnicodeString(("Edge(" + std::to_string(numsur) + ")").c_str()), expected);
      EXPECT_EQ(std::string(expected.ConvertToChar()), node->BuildEtiquette(5, numsur).ConvertToChar())
        << "numsur " << numsur;
    }
  }
}

// A conversion or join that gives nothing fails the node, with nothing left in the legacy model changed.
TEST(CSGSweep, ThreeDimensionalCentreCurveThatCannotBeMadeFailsTheNode)
{
  for (const char* failing : {"Line", "Join"})
  {
    SCOPED_TRACE(failing);
    KORSweep3DScene scene(3);
    const int sweep = scene.Sweep({scene.Circle(0, 0, 1)}, scene.centre, 0);
    KORCSGSolid& solid = scene.Solid3D(sweep);
    const auto before = scene.Snapshot();
    scene.container->ScriptNullAnswer(failing, 1);
    auto* node = new KORCSGSweep(sweep, &solid);
    solid.AdoptNode(node);
    node->InitInternalValues();
    EXPECT_EQ(0, node->Migre(1));
    EXPECT_TRUE(scene.Features("Rib").empty());
    EXPECT_EQ(before, scene.Snapshot());
  }
}

// The pipe along a 3D centre curve: its circle, marked as the profile's end, across the free end; the
// centre curve the joined wire.
TEST(CSGPipe, ThreeDimensionalCentreCurveAndMarkedProfile)
{
  KORSweep3DScene scene(2);
  const int pipe = scene.Pipe(scene.centre, 0.5);
  KORCSGSolid& solid = scene.Solid3D(pipe);
  ASSERT_EQ(1, KORCSGPipeSpec(&solid, pipe));
  auto* node = new KORCSGPipe(pipe, &solid);
  solid.AdoptNode(node);
  node->InitInternalValues();
  EXPECT_EQ(0, node->GetCenterPlanar());
  ASSERT_EQ(1, node->Migre(1));
  KORISpecObject* rib = scene.Features("Rib").at(0);
  const auto* profile = dynamic_cast<KORMmSketch*>(KORMmPartContainer::GetFeatureArgument(rib, 1));
  ASSERT_NE(nullptr, profile);
  ASSERT_EQ(1, profile->GetElementCount());
  const std::vector<KORISpecObject*> marks = scene.Features("ProfileMark");
  ASSERT_EQ(1u, marks.size());
  EXPECT_EQ(profile->GetElement(1), KORMmPartContainer::GetFeatureArgument(marks[0], 1));
  EXPECT_EQ(255, KORMmPartContainer::GetIntegerArgument(marks[0], 2));
  EXPECT_EQ(1, KORMmPartContainer::GetIntegerArgument(marks[0], 3));
  const auto edges = KORSweepWireEdges(KORMmPartContainer::GetFeatureArgument(rib, 2));
  ASSERT_EQ(2u, edges.size());
  EXPECT_LT((edges[1].second - scene.ends[1].second).Norm(), 1e-9);
  EXPECT_EQ(2, node->GetNbCenter());
}

namespace
{
// A solid whose legacy B-rep elements of any node are the ones given.
class KORSweepBrepSolid : public KORCSGSolid
{
public:
  using KORCSGSolid::KORCSGSolid;
  KORRawCollint GetBrep(KORRawCollint&, int) override { return breps; }
  KORRawCollint breps;
};

// A legacy B-rep holding face records (primitive number, relation key), each of length 2 (8 words).
int KORSweepBrepOf(KOROlvModelBuilder& ioBuilder, int iPrimitive, const std::vector<int>& iKeys)
{
  std::vector<unsigned char> bytes(40, 0);
  for (int key : iKeys)
  {
    const size_t at = bytes.size();
    bytes.resize(at + 16, 0);
    KOROlvModelBuilder::PutBytes(bytes, at, int16_t{2});
    KOROlvModelBuilder::PutBytes(bytes, at + 8, static_cast<int16_t>(iPrimitive));
    KOROlvModelBuilder::PutBytes(bytes, at + 10, static_cast<int16_t>(key));
  }
  const int element = ioBuilder.Holder(254, 2, {});
  ioBuilder.SetBytes(element, 2, bytes);
  ioBuilder.Element(element).blocks[KOROlvBlock::FaceRecords] = {0.0, double(iKeys.size())};
  return element;
}

// The parents of the modification label a face selection's extended label is made of, each as its
// creating feature and name; empty when the label is no such modification.
std::vector<std::pair<_SEQUENCE_octet, _SEQUENCE_octet>> KORSweepMergedParents(const std::string& iExtended)
{
  std::vector<std::pair<_SEQUENCE_octet, _SEQUENCE_octet>> parents;
  const KORString text(iExtended.c_str());
  KORReportRsur selection(&text);
  std::unique_ptr<KORListPtrKORString> supports(selection.GetSupportLabel());
  if (!supports || supports->Size() != 1)
    return parents;
  KORBrpLocation* support = KORBrpLocation::BuildFrom(*(*supports)[1]);
  delete (*supports)[1];
  if (!support)
    return parents;
  if (support->IsAModification())
  {
    for (int i = 1; i <= support->GetNbParents(); ++i)
    {
      const KORBrpLocation* parent = support->GetParent(i);
      parents.emplace_back(parent->GetCreatingSpecId() ? *parent->GetCreatingSpecId() : _SEQUENCE_octet(),
                           parent->GetName() ? *parent->GetName() : _SEQUENCE_octet());
    }
  }
  support->Erase();
  return parents;
}
} // namespace

// A lateral face along centre segment 1 whose following segments the legacy B-rep holds no face for
// runs along them too: its centre label names every merged segment's sketch curve (a modification of
// their labels); when the next segment has a face of its own, or the primitive has no
// single B-rep, the face is that of segment 1 alone.
TEST(CSGSweep, MergedLateralFaceNamesEveryCentreSegmentItRunsAlong)
{
  const KORMathPoint q1 = KORSweepS0 + 4.0 * KORSweepT, q2 = q1 + 3.0 * KORSweepA, q3 = q2 + 5.0 * KORSweepT;
  // Relation keys of the faces numsur 2 and 3 (soljrf answers key - 2).
  const int key2 = 21, key3 = 33;
  struct Case
  {
    const char* name;
    std::vector<int> keysHeld;
    int breps;
    int merged;
  } cases[] = {
    {"next segment held", {key2, key3}, 1, 1},
    {"segment 2 merged", {key3}, 1, 2},
    {"segments 2 and 3 merged", {}, 1, 3},
    {"two B-reps", {}, 2, 1},
    {"no B-rep", {}, 0, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORSweepScene scene;
    const std::vector<int> centre{scene.Line(KORSweepS0, q1), scene.Line(q1, q2), scene.Line(q2, q3)};
    const int sweep = scene.Sweep({scene.Circle(0.5, 0, 1)}, centre);
    scene.jsol = scene.builder.Solid({sweep}, {});
    auto* solid = new KORSweepBrepSolid(KOROlvModel::Instance().GetBoundObject(scene.jsol));
    scene.solid = solid;
    solid->SetPrtContainer(KORIPrtContainer_var(static_cast<KORBaseUnknown*>(scene.container)));
    solid->SetPrtFactory(KORIPrtFactory_var(static_cast<KORBaseUnknown*>(scene.container)));
    solid->SetSketchFactory(KORISketchFactory_var(static_cast<KORBaseUnknown*>(scene.container)));
    solid->SetGeoFactory(scene.container->GetGeometricContainer());
    for (int i = 0; i < c.breps; ++i)
      solid->breps.Append(KORSweepBrepOf(scene.builder, 1, c.keysHeld));
    KORCSGSweep* node = scene.Node(sweep);
    ASSERT_EQ(1, node->Migre(1));
    KOROlvModel& model = KOROlvModel::Instance();
    for (int key : {key2, key3})
      model.Script("soljrf", {0, {key - 2}, {}});
    const std::string label = node->BuildEtiquette(5, 1).ConvertToChar();
    model.ClearScripts();

    KORISpecObject* rib = scene.Features("Rib").at(0);
    const auto* profile = dynamic_cast<KORMmSketch*>(KORMmPartContainer::GetFeatureArgument(rib, 1));
    const auto* spine = dynamic_cast<KORMmSketch*>(KORMmPartContainer::GetFeatureArgument(rib, 2));
    ASSERT_TRUE(profile && spine);
    KORUnicodeString circleLabel, opening, plain;
    KORBuildSketchEtiquette(profile->GetElement(1), "", circleLabel);
    KORBuildSweepEtiquette(rib, KORMfSyntaxeFsur(rib, MfKeyExtrudedFrom), circleLabel, "", opening);
    // The face label ends with its centre label: "...;<centre>)".
    const std::string prefix(opening.ConvertToChar(), opening.GetLengthInChar() - 1);
    ASSERT_EQ(0u, label.rfind(prefix, 0)) << label;
    const std::string centreLabel = label.substr(prefix.size(), label.size() - prefix.size() - 1);
    if (c.merged == 1)
    {
      KORBuildSketchEtiquette(spine->GetElement(1), "", plain);
      EXPECT_EQ(std::string(plain.ConvertToChar()), centreLabel);
      continue;
    }
    const auto parents = KORSweepMergedParents(centreLabel);
    ASSERT_EQ(size_t(c.merged), parents.size()) << centreLabel;
    for (int k = 1; k <= c.merged; ++k)
    {
      KORUnicodeString segment;
      KORBuildSketchEtiquette(spine->GetElement(k), "", segment);
      EXPECT_EQ(KORBrpWrite(KORMfGetDiezele(spine->GetElement(k))), parents[size_t(k - 1)].first) << k;
      EXPECT_EQ(KORBrpWrite(KORString(segment.ConvertToChar())), parents[size_t(k - 1)].second) << k;
    }
  }
}
