#include "KORCSGError.h"
#include "KORCSGPath.h"
#include "KORCSGPrimitive.h"
#include "KORCSGRsur.h"
#include "KORCSGTransfor.h"
#include "KORMathLine.h"
#include "KORMathTransformation.h"
#include "KORMfLabelBuilders.h"
#include "KORIPrtFactory.h"
#include "KORIQEFFactory.h"
#include "KORISketchFactory.h"
#include "Operations/KORCSGBooleanBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace
{
using KORTransforMatrix = std::array<double, 12>;
using KORTransforXyz = std::array<double, 3>;

struct KORTransforRecord
{
  int16_t type = 3;
  int16_t index = 0;
  int16_t count = 0;
  std::optional<KORTransforMatrix> matrix;
};

std::vector<unsigned char> KORTransforBytes(int16_t iCount, int16_t iMode, const std::vector<KORTransforRecord>& iRecords)
{
  std::vector<unsigned char> bytes(32, 0);
  KOROlvModelBuilder::PutBytes(bytes, 24, iCount);
  KOROlvModelBuilder::PutBytes(bytes, 28, iMode);
  for (const KORTransforRecord& record : iRecords)
  {
    const size_t at = bytes.size();
    KOROlvModelBuilder::PutBytes(bytes, at, record.type);
    KOROlvModelBuilder::PutBytes(bytes, at + 2, record.index);
    KOROlvModelBuilder::PutBytes(bytes, at + 4, record.count);
    KOROlvModelBuilder::PutBytes(bytes, at + 6, int16_t{0});
    if (record.matrix)
      for (size_t i = 0; i < 12; ++i)
        KOROlvModelBuilder::PutBytes(bytes, at + 8 + 8 * i, (*record.matrix)[i]);
  }
  return bytes;
}

// A legacy transformation element of the bench: its data block and its referenced elements.
int KORTransforElement(KORCSGBooleanBench& ioBench, const std::vector<unsigned char>& iBytes,
                       std::vector<int> iReferences = {})
{
  const int element = ioBench.builder.Point({0, 0, 0});
  ioBench.builder.Element(element).blocks.erase(2);
  ioBench.builder.Element(element).parents = std::move(iReferences);
  ioBench.builder.SetBytes(element, 14, iBytes);
  return element;
}

// The node over a pad already migrated into the part's main tool.
KORCSGTransfor* KORTransforNode(KORCSGBooleanBench& ioBench, int16_t iMode, const KORTransforRecord& iRecord,
                                bool iMigrateOperand = true)
{
  auto* node = ioBench.Keep(new KORCSGTransfor(KORTransforElement(ioBench, KORTransforBytes(1, iMode, {iRecord})),
                                               ioBench.solid));
  KORCSGBenchLeaf* leaf = ioBench.Leaf();
  if (iMigrateOperand)
    leaf->Migre(1);
  node->SetOperand(leaf);
  return node;
}

KORTransforMatrix KORTransforCoefficients(const KORMathTransformation& iTransformation)
{
  KORTransforMatrix coefficients{};
  iTransformation.GetCoef(coefficients.data());
  return coefficients;
}

// x -> x + (r - 1)(n.x - d) n: the scaling by r along the unit normal n relative to the plane n.x = d.
KORTransforMatrix KORTransforAffinity(KORTransforXyz iNormal, double iD, double iRatio)
{
  const KORMathDirection n(iNormal[0], iNormal[1], iNormal[2]);
  const double nv[3] = {n.GetX(), n.GetY(), n.GetZ()};
  KORTransforMatrix m{};
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row)
      m[3 * column + row] = (row == column ? 1.0 : 0.0) + (iRatio - 1) * nv[row] * nv[column];
  for (int row = 0; row < 3; ++row)
    m[9 + row] = -(iRatio - 1) * iD * nv[row];
  return m;
}

KORMathVector KORTransforVectorArg(KORISpecObject* iFeature, int iFirst)
{
  return KORMathVector(KORMmPartContainer::GetDoubleArgument(iFeature, iFirst),
                       KORMmPartContainer::GetDoubleArgument(iFeature, iFirst + 1),
                       KORMmPartContainer::GetDoubleArgument(iFeature, iFirst + 2));
}

bool KORTransforRaisesImpossible(KORCSGBooleanBench& ioBench, const std::vector<unsigned char>& iBytes,
                                 std::vector<int> iReferences = {})
{
  const int element = KORTransforElement(ioBench, iBytes, std::move(iReferences));
  try
  {
    ioBench.Keep(new KORCSGTransfor(element, ioBench.solid));
  }
  catch (const KORCSGError&)
  {
    return true;
  }
  return false;
}
} // namespace

// Every cut of a block, a count flipped negative or beyond what the block holds, a reference out of
// the operation's list: "Impossible", never an over-read.
TEST(KORCSGTransforTest, MalformedBlocksAreRefused)
{
  KORCSGBooleanBench bench;
  const KORTransforMatrix shift = KORTransforCoefficients(KORMathTransformation(KORMathVector(1, 2, 3)));
  const std::vector<unsigned char> good = KORTransforBytes(1, 2, {{3, 0, 4, shift}});
  auto* node = bench.Keep(new KORCSGTransfor(KORTransforElement(bench, good), bench.solid));
  ASSERT_EQ(1, node->GetNbConstraint());
  EXPECT_EQ(2, node->GetMode());
  EXPECT_EQ(4, node->GetConstraint(0)->count);
  EXPECT_TRUE(std::equal(shift.begin(), shift.end(), node->GetConstraint(0)->matrix));

  for (size_t words = 0; words * 8 < good.size(); ++words)
    EXPECT_TRUE(KORTransforRaisesImpossible(bench, {good.begin(), good.begin() + long(words * 8)})) << words;
  for (int16_t count : {int16_t{-1}, int16_t{-32768}, int16_t{2}, int16_t{32767}})
    EXPECT_TRUE(KORTransforRaisesImpossible(bench, KORTransforBytes(count, 1, {{3, 0, 4, shift}}))) << count;
  // Short records: a count of two needs 16 bytes after the header.
  EXPECT_TRUE(KORTransforRaisesImpossible(bench, KORTransforBytes(2, 1, {{1, 0, 0, {}}})));
  const int reference = bench.builder.Point({1, 1, 1});
  for (int16_t index : {int16_t{2}, int16_t{-1}})
    EXPECT_TRUE(KORTransforRaisesImpossible(bench, KORTransforBytes(1, 1, {{1, index, 0, {}}}), {reference}));

  auto* byReference =
    bench.Keep(new KORCSGTransfor(KORTransforElement(bench, KORTransforBytes(1, 1, {{2, 1, 0, {}}}), {reference}),
                                  bench.solid));
  EXPECT_EQ(reference, byReference->GetConstraint(0)->reference);
  EXPECT_EQ(1, byReference->HasReferenceConstraint());
  EXPECT_EQ(nullptr, byReference->GetConstraint(0)->matrix);
}

TEST(KORCSGTransforTest, CheckRefusesWhatCannotBeConverted)
{
  const KORTransforMatrix rotation =
    KORTransforCoefficients(KORMathTransformation(0.5, KORMathLine(KORMathPoint(1, 2, 3), KORMathVector(1, 1, 1))));
  const KORTransforMatrix twice = KORTransforCoefficients(KORMathTransformation(KORMathPoint(0, 0, 0), 2.0));
  struct Case
  {
    int16_t mode;
    std::vector<KORTransforRecord> records;
    int status;
  } cases[] = {{2, {{3, 0, 1, rotation}}, 0},
               {1, {{3, 0, 1, twice}}, 0},
               {2, {{3, 0, 1, twice}}, 2},
               {1, {{1, 0, 0, {}}, {1, 0, 0, {}}}, 2},
               {1, {{0, 0, 0, {}}}, 2},
               {1, {{4, 0, 0, {}}}, 2}};
  for (const Case& c : cases)
  {
    KORCSGBooleanBench bench;
    const auto count = static_cast<int16_t>(c.records.size());
    auto* node = bench.Keep(
      new KORCSGTransfor(KORTransforElement(bench, KORTransforBytes(count, c.mode, c.records)), bench.solid));
    EXPECT_EQ(c.status, node->CheckOp()) << c.mode << " " << c.records.front().type;
    EXPECT_EQ(c.status == 2 ? 1 : 0, bench.solid->GetNotYetImplNb());
  }
}

// Replace mode: a scaling along one direction becomes a scaling relative to the fixed plane, read off
// the eigenvectors (mirrors included), in tilted planes off the origin.
TEST(KORCSGTransforTest, AffinityBecomesAScalingRelativeToItsFixedPlane)
{
  struct Case
  {
    KORTransforXyz normal;
    double d, ratio;
  } cases[] = {{{0, 0, 1}, 2, -1}, {{0, 0, 1}, 0, 3}, {{1, -2, 2}, 3, -1}, {{0.3, 0.4, -1.2}, -1.5, 0.5},
               {{2, 1, 0}, 7, 4}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.d) + " " + std::to_string(c.ratio));
    KORCSGBooleanBench bench;
    KORCSGTransfor* node = KORTransforNode(bench, 1, {3, 0, 0, KORTransforAffinity(c.normal, c.d, c.ratio)});
    ASSERT_EQ(1, node->MigrePrimitive(1));
    KORISpecObject* affinity = node->GetResult();
    ASSERT_EQ("Affinity.1", KORCSGBooleanBench::Name(affinity));
    EXPECT_NEAR(c.ratio, KORMmPartContainer::GetDoubleArgument(affinity, 2), 1e-9);
    KORISpecObject* plane = KORMmPartContainer::GetFeatureArgument(affinity, 1);
    const KORMathDirection n(c.normal[0], c.normal[1], c.normal[2]);
    EXPECT_NEAR(c.d, KORTransforVectorArg(plane, 1) * n, 1e-9);
    EXPECT_NEAR(0, KORTransforVectorArg(plane, 4) * n, 1e-9);
    EXPECT_NEAR(0, KORTransforVectorArg(plane, 7) * n, 1e-9);
  }
  // The mirror reads exactly: the plane z = 2.
  KORCSGBooleanBench bench;
  KORTransforMatrix mirror = KORTransforCoefficients(KORMathTransformation());
  mirror[8] = -1;
  mirror[11] = 4;
  KORCSGTransfor* node = KORTransforNode(bench, 1, {3, 0, 0, mirror});
  ASSERT_EQ(1, node->MigrePrimitive(1));
  KORISpecObject* plane = KORMmPartContainer::GetFeatureArgument(node->GetResult(), 1);
  EXPECT_NEAR(2, KORMmPartContainer::GetDoubleArgument(plane, 3), 1e-12);
  EXPECT_NEAR(-1, KORMmPartContainer::GetDoubleArgument(node->GetResult(), 2), 1e-12);
}

TEST(KORCSGTransforTest, UniformScalingAboutItsCentreAndGeneralTransformationsRefused)
{
  struct Case
  {
    KORTransforXyz centre;
    double ratio;
  } cases[] = {{{0, 0, 0}, 2}, {{3, -1, 4}, 0.5}, {{-2, 5, 1}, -3}};
  for (const Case& c : cases)
  {
    KORCSGBooleanBench bench;
    const KORMathPoint centre(c.centre[0], c.centre[1], c.centre[2]);
    KORCSGTransfor* node =
      KORTransforNode(bench, 1, {3, 0, 0, KORTransforCoefficients(KORMathTransformation(centre, c.ratio))});
    ASSERT_EQ(1, node->MigrePrimitive(1)) << c.ratio;
    KORISpecObject* scaling = node->GetResult();
    ASSERT_EQ("Scaling.1", KORCSGBooleanBench::Name(scaling));
    EXPECT_NEAR(0, (KORTransforVectorArg(KORMmPartContainer::GetFeatureArgument(scaling, 2), 1) -
                    KORMathVector(centre.GetX(), centre.GetY(), centre.GetZ()))
                     .Norm(),
                1e-9);
    KORISpecObject* ratio = KORMmPartContainer::GetFeatureArgument(scaling, 3);
    EXPECT_STREQ("r", ratio->GetName().ConvertToChar());
    EXPECT_DOUBLE_EQ(c.ratio, KORMmPartContainer::GetDoubleArgument(ratio, 2));
  }
  // A rotation, a singular matrix, two unit-less eigenvalues: no feature, the node stays empty.
  KORTransforMatrix flat = KORTransforCoefficients(KORMathTransformation());
  flat[8] = 0;
  KORTransforMatrix stretch = KORTransforAffinity({0, 0, 1}, 1, 2);
  stretch[0] = 3;
  for (const KORTransforMatrix& matrix :
       {KORTransforCoefficients(KORMathTransformation(0.7, KORMathLine(KORMathPoint(1, 0, 2), KORMathVector(0, 1, 1)))),
        flat, stretch})
  {
    KORCSGBooleanBench bench;
    KORCSGTransfor* node = KORTransforNode(bench, 1, {3, 0, 0, matrix});
    EXPECT_EQ(0, node->MigrePrimitive(1));
    EXPECT_EQ(nullptr, node->GetResult());
  }
}

// Duplicate mode: the operand goes into a new body combined with the previous one, repeated about the
// rotation's axis or along the translation, count + 1 instances.
TEST(KORCSGTransforTest, DuplicateModeRepeatsTheNewBody)
{
  const KORMathPoint onAxis(1, -2, 3);
  const KORMathDirection axis(1, 2, -2);
  const double angle = 0.6;
  {
    KORCSGBooleanBench bench;
    KORCSGTransfor* node = KORTransforNode(
      bench, 2, {3, 0, 5, KORTransforCoefficients(KORMathTransformation(angle, KORMathLine(onAxis, axis)))}, false);
    ASSERT_EQ(1, node->Migre(1));
    KORISpecObject* main = bench.part->GetMainTool();
    EXPECT_EQ((std::vector<std::string>{"Assemble.1", "Line.1", "CircPattern.1"}), bench.Features(main));
    KORISpecObject* pattern = bench.part->GetToolFeatures(main).back();
    EXPECT_EQ(pattern, node->GetResult().GetPointer());
    KORISpecObject* body = KORMmPartContainer::GetFeatureArgument(pattern, 1);
    EXPECT_EQ("Pad.1", bench.Features(body).back());
    EXPECT_EQ(6, KORMmPartContainer::GetIntegerArgument(pattern, 6));
    EXPECT_NEAR(angle, std::abs(KORMmPartContainer::GetDoubleArgument(pattern, 8)), 1e-9);
    KORISpecObject* line = KORMmPartContainer::GetFeatureArgument(pattern, 2);
    const KORMathVector direction = KORTransforVectorArg(line, 4);
    EXPECT_NEAR(0, (direction ^ axis).Norm(), 1e-9);
    const KORMathVector offset = KORTransforVectorArg(line, 1) - KORMathVector(onAxis.GetX(), onAxis.GetY(), onAxis.GetZ());
    EXPECT_NEAR(0, (offset ^ axis).Norm(), 1e-9);
  }
  {
    KORCSGBooleanBench bench;
    KORCSGTransfor* node =
      KORTransforNode(bench, 2, {3, 0, 2, KORTransforCoefficients(KORMathTransformation(KORMathVector(3, -4, 12)))},
                      false);
    ASSERT_EQ(1, node->Migre(1));
    KORISpecObject* pattern = node->GetResult();
    ASSERT_EQ("RectPattern.1", KORCSGBooleanBench::Name(pattern));
    EXPECT_EQ(3, KORMmPartContainer::GetIntegerArgument(pattern, 6));
    EXPECT_NEAR(13, KORMmPartContainer::GetDoubleArgument(pattern, 8), 1e-9);
    const KORMathVector direction = KORTransforVectorArg(KORMmPartContainer::GetFeatureArgument(pattern, 2), 4);
    EXPECT_NEAR(0, (direction ^ KORMathVector(3, -4, 12)).Norm(), 1e-9);
  }
  // Not an isometry: no pattern, the node is KO.
  KORCSGBooleanBench bench;
  KORCSGTransfor* node = KORTransforNode(
    bench, 2, {3, 0, 2, KORTransforCoefficients(KORMathTransformation(KORMathPoint(0, 0, 0), 2.0))}, false);
  EXPECT_EQ(0, node->Migre(1));
  EXPECT_EQ(nullptr, node->GetResult());
  EXPECT_EQ(std::vector<std::string>{"Assemble.1"}, bench.Features(bench.part->GetMainTool()));
}

namespace
{
// A legacy solid of a tilted box under a transformation, its tree built from the solid's history: the
// operation's data block and referenced elements are the test's.
struct KORTransforTreeScene
{
  KORTransforTreeScene(const std::vector<unsigned char>& iBytes, std::vector<int> iReferences)
  {
    operation = KORTransforOperation(iBytes, std::move(iReferences));
    jsol = builder.Solid({box, operation}, {{30, 1, 2}});
    solid = new KORCSGSolid(KOROlvModel::Instance().GetBoundObject(jsol));
    KORBaseUnknown* container = part;
    solid->SetPrtContainer(KORIPrtContainer_var(container));
    solid->SetPrtFactory(KORIPrtFactory_var(container));
    solid->SetWF3DFactory(KORIQEFFactory_var(container));
    solid->SetSketchFactory(KORISketchFactory_var(container));
    solid->SetGeoFactory(part->GetGeometricContainer());
  }
  ~KORTransforTreeScene()
  {
    solid->Release();
    part->Release();
  }
  KORTransforTreeScene(const KORTransforTreeScene&) = delete;
  KORTransforTreeScene& operator=(const KORTransforTreeScene&) = delete;

  int KORTransforOperation(const std::vector<unsigned char>& iBytes, std::vector<int> iReferences)
  {
    const int element = builder.Point({0, 0, 0});
    builder.Element(element).blocks.erase(2);
    builder.Element(element).parents = std::move(iReferences);
    builder.SetBytes(element, 14, iBytes);
    return element;
  }
  // The kernel's answer for a path on face iNumsur of the box (10: a cap), the next time one is read.
  void AnswerFace(int iPathType, int iItysur, int iNumsur)
  {
    KOROlvModel& legacy = KOROlvModel::Instance();
    legacy.Script("solep0", {0, {iPathType, 1, box, iItysur, iNumsur}, {}});
    // A rolling surface has no limits.
    if (iPathType == KORCSGPath::RollingSurfaceType)
    {
      legacy.Script("solepa", {0, {0, 0}, {}});
      legacy.Script("sorsrs", {0, {0}, {}});
    }
  }
  KORCSGTransfor* Tree()
  {
    if (solid->Tree() != 1 || !solid->GetRootExpression()->IsAKindOf("KORCSGTransfor"))
      return nullptr;
    return static_cast<KORCSGTransfor*>(solid->GetRootExpression());
  }
  KORCSGExpression* Box() const { return static_cast<KORCSGTransfor*>(solid->GetRootExpression())->GetOperand(); }

  KOROlvModelBuilder builder;
  KORMmPartContainer* part = new KORMmPartContainer;
  int box = builder.Box({1, -2, 3}, {0.6, 0.8, 0}, {-0.8, 0.6, 0}, {0, 0, 1}, {4, 3, 2});
  int operation = 0;
  int jsol = 0;
  KORCSGSolid* solid = nullptr;
};
} // namespace

// A face path the transformation is defined by is read with the node, as the kind of path it is, and
// migrated into the face of the box the transformation takes.
TEST(KORCSGTransforTest, ReferenceFacePathsAreMigratedByTheNode)
{
  struct Case
  {
    int16_t type;
    int pathType;
  } cases[] = {{1, KORCSGPath::FaceType}, {2, KORCSGPath::FaceType}, {1, KORCSGPath::RollingSurfaceType}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.pathType));
    KORTransforTreeScene scene(KORTransforBytes(1, 1, {{c.type, 1, 0, {}}}), {});
    const int path = scene.builder.Path(c.pathType);
    scene.builder.Element(scene.operation).parents = {path};
    scene.AnswerFace(c.pathType, 10, 1);
    KORCSGTransfor* node = scene.Tree();
    ASSERT_NE(nullptr, node);
    ASSERT_EQ(1, node->GetNbPath());
    const KORCSGPath* registered = node->FindPath(path);
    ASSERT_NE(nullptr, registered);
    EXPECT_EQ(c.pathType == KORCSGPath::RollingSurfaceType, dynamic_cast<const KORCSGRsur*>(registered) != nullptr);
    EXPECT_EQ(scene.operation, registered->GetOwner());
    if (c.pathType != KORCSGPath::FaceType)
      continue;

    ASSERT_EQ(1, node->Migre(1));
    KORISpecObject* transformation = node->GetResult();
    ASSERT_EQ("Transformation", KORCSGBooleanBench::Name(transformation).substr(0, 14));
    KORISpecObject* face = KORMmPartContainer::GetFeatureArgument(transformation, 1);
    ASSERT_NE(nullptr, face);
    EXPECT_EQ(scene.Box()->GetResult().GetPointer(), KORMmPartContainer::GetFeatureArgument(face, 2));
    EXPECT_EQ(static_cast<KORCSGPrimitive*>(scene.Box())->BuildEtiquette(10, 1).ConvertToChar(),
              KORMmPartContainer::GetStringArgument(face, 1));
  }
  // A reference path the kernel refuses to read: neither the node nor the tree can be built.
  KORTransforTreeScene refused(KORTransforBytes(1, 1, {{1, 1, 0, {}}}), {});
  refused.builder.Element(refused.operation).parents = {refused.builder.Path(KORCSGPath::FaceType)};
  EXPECT_EQ(nullptr, refused.Tree());
  EXPECT_EQ(nullptr, refused.solid->GetRootExpression());
}

// A face of the transformed shape is labelled by the face of the box below it within the
// transformation's label: instance 0 for the shape that replaced the box or a copy along a reference,
// else the face number over the operation's referenced elements. No face below: an empty label; two
// faces below: none can be chosen.
TEST(KORCSGTransforTest, FaceLabelsWrapTheFaceBelowWithItsInstance)
{
  const KORTransforMatrix twice = KORTransforCoefficients(KORMathTransformation(KORMathPoint(1, -2, 3), 2.0));
  const KORTransforMatrix shift = KORTransforCoefficients(KORMathTransformation(KORMathVector(3, -4, 12)));
  struct Case
  {
    int16_t mode, type;
    const KORTransforMatrix* matrix;
    int references, numsur, instance;
  } cases[] = {{1, 3, &twice, 0, 7, 0}, {2, 3, &shift, 3, 7, 2}, {2, 3, &shift, 3, 2, 0}, {2, 1, nullptr, 1, 7, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.type) + " " + std::to_string(c.numsur));
    KORTransforRecord record{c.type, static_cast<int16_t>(c.type == 3 ? 0 : 1), 2, {}};
    if (c.matrix)
      record.matrix = *c.matrix;
    KORTransforTreeScene scene(KORTransforBytes(1, c.mode, {record}), {});
    std::vector<int> references;
    for (int i = 0; i < c.references; ++i)
      references.push_back(c.type == 3 ? scene.builder.Point({1.0 * i, 0, 0}) : scene.builder.Path(KORCSGPath::FaceType));
    scene.builder.Element(scene.operation).parents = references;
    if (c.type != 3)
      scene.AnswerFace(KORCSGPath::FaceType, 10, 2);
    KORCSGTransfor* node = scene.Tree();
    ASSERT_NE(nullptr, node);
    ASSERT_EQ(1, node->Migre(1));
    ASSERT_NE(nullptr, node->GetResult());

    // The face below: the box's top.
    KOROlvModel& legacy = KOROlvModel::Instance();
    const int below = scene.builder.Path(KORCSGPath::FaceType);
    legacy.Script("soljrf", {0, {3}, {}});
    legacy.Script("sosjtp", {0, {1, below}, {}});
    scene.AnswerFace(KORCSGPath::FaceType, 10, 1);
    const KORUnicodeString top = static_cast<KORCSGPrimitive*>(scene.Box())->BuildEtiquette(10, 1);
    KORUnicodeString expected;
    if (c.mode == 1)
      KORBuildTransforReplaceEtiquette(node->GetResult(), c.instance, top, expected);
    else
      KORBuildTransforDuplicateEtiquette(node->GetResult(), c.instance, top, expected);
    ASSERT_FALSE(std::string(expected.ConvertToChar()).empty());
    EXPECT_EQ(std::string(expected.ConvertToChar()), node->BuildEtiquette(4, c.numsur).ConvertToChar());

    legacy.Script("soljrf", {0, {3}, {}});
    legacy.Script("sosjtp", {0, {0}, {}});
    EXPECT_EQ(std::string(), node->BuildEtiquette(4, c.numsur).ConvertToChar());
    legacy.Script("soljrf", {0, {3}, {}});
    legacy.Script("sosjtp", {0, {2, below, below}, {}});
    scene.AnswerFace(KORCSGPath::FaceType, 10, 1);
    scene.AnswerFace(KORCSGPath::FaceType, 10, 2);
    EXPECT_THROW(node->BuildEtiquette(4, c.numsur), KORCSGError);
  }
}
